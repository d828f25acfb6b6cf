#pragma once

#include "engine/base/RefPtr.h"

#include <functional>

namespace engine {
class Node;
}

// The one place where the screens plug into the layers below them, and where the battle's
// head-up display plugs into the panels that frame a battle.
//
// install() fills what the economy and the panel base leave for screens: the not-enough-gold
// and loading panels, the map's cloud, the panel sound through the sound manager and the
// running level's limit type; and it installs the screens the game's flow shows (PanelScreens).
// Start-up calls it once; uninstall() empties them again.
class ScreenHooks {
public:
    // What the result and second-chance panels ask of the battle's HUD and item bar. Empty
    // until the battle screen fills them; an empty one does nothing.
    struct BattleHud {
        std::function<void()> showTools;
        std::function<void()> hideTools;
        std::function<void()> refreshMoves;
        std::function<void()> removeHudFromTeach;
        // The picture of a battle element (a fruit, a block, the bug) for target panels.
        std::function<engine::RefPtr<engine::Node>(int elementId)> createRole;
    };

    static void install();
    static void uninstall();
    static bool isInstalled();

    static BattleHud& battleHud();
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
