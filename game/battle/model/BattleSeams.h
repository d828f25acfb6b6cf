#pragma once

#include "game/battle/model/BattleModelTypes.h"

#include <functional>

// Where the board and its events reach Parts of the game that are built on top of them: the
// level's cell supply, the level target and limit, the battle process, the controls, the
// player's items, energy and buffs, and analytics. Each seam is a named hook that the Part
// owning the behaviour fills in when it lands. A call into an empty hook is never silent: it
// writes an error line (tag "BattleSeams") and answers the value given with it.
class BattleSeams {
public:
    struct Hooks {
        // Level: the next cell of a generator grid, and a random fruit colour.
        std::function<RefPtr<MoveableCell>()> nextRefreshMovecell;
        std::function<int()> randomFruitColor;
        std::function<int(int score)> starByScore;
        // Battle process: its state (0 not started, 1 playing, 2 harvest, 3 lost, 4 won).
        std::function<int()> battleState;
        std::function<void(int state)> setBattleState;
        // Level target and limit.
        std::function<void(Bug* bug)> bugExpeledFromTarget;
        std::function<bool()> isLevelLimitReached;
        std::function<void(float seconds)> plusLevelTime;
        // Controls: replaces the battle's control, answers the previous control's type.
        std::function<int(int controlType)> changeControl;
        // Player and buffs.
        std::function<void(int itemId, int change)> changePlayerItemCount;
        std::function<bool(int buffType)> playerHasBuff;
        std::function<void(int change, bool isCost)> changePlayerEnergy;
        std::function<void(int score)> levelWin;
        // Analytics: an item was used.
        std::function<void(int itemId)> reportItemUse;
    };

    static Hooks& hooks();
    // Empties every hook.
    static void resetHooks();

    static RefPtr<MoveableCell> nextRefreshMovecell();
    static int randomFruitColor();
    static int starByScore(int score);
    static int battleState();
    static void setBattleState(int state);
    static void bugExpeledFromTarget(Bug* bug);
    static bool isLevelLimitReached();
    static void plusLevelTime(float seconds);
    static int changeControl(int controlType);
    static void changePlayerItemCount(int itemId, int change);
    static bool playerHasBuff(int buffType);
    static void changePlayerEnergy(int change, bool isCost);
    static void levelWin(int score);
    static void reportItemUse(int itemId);
};
