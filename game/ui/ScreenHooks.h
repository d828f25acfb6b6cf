#pragma once

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

class BattleHud;

// The one place where the screens plug into the layers below them, and where the battle's
// head-up display plugs into the panels that frame a battle.
//
// install() installs this layer's side of the interfaces below it: EconomyScreens (the
// not-enough-gold and loading panels, the map's cloud), PanelHost (the panel sound through the
// sound manager, whether the running level is time-limited). The composition root calls it
// once at start-up; uninstall() puts the headless defaults back.
class ScreenHooks {
public:
    static void install();
    static void uninstall();
    static bool isInstalled();

    // The battle's HUD and item bar (not owned; null removes it). The installer keeps it
    // alive while it is installed; uninstall() removes it.
    static void installBattleHud(BattleHud* hud);
    static void showTools();
    static void hideTools();
    static void refreshMoves();
    static void removeHudFromTeach();
    static engine::RefPtr<engine::Node> createRole(int elementId);

    // The limit type of the level being played (0 moves, 1 time, 2 clear-all), -1 without a
    // battle.
    static int runningLevelLimitType();
    // The id of the level being played, 0 without a battle.
    static int runningLevelId();
};
