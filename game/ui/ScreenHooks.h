#pragma once

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

// The one place where the screens plug into the layers below them.
//
// install() installs this layer's side of the interfaces below it: PanelHost (the panel sound
// through the sound manager, whether the running level is time-limited). The composition root calls
// it once at start-up; uninstall() puts the headless defaults back.
class ScreenHooks {
public:
    static void install();
    static void uninstall();
    static bool isInstalled();

    // The limit type of the level being played (0 moves, 1 time, 2 clear-all), -1 without a
    // battle.
    static int runningLevelLimitType();
    // The id of the level being played, 0 without a battle.
    static int runningLevelId();
};
