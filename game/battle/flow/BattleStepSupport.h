#pragma once

#include "game/battle/model/Battle.h"

#include <functional>
#include <vector>

namespace Process_NS {
class ProcessStep;
}
class ProcessBattle;

// What the battle's steps share: the running battle and its process, the wait for the
// screen's animations, and the longest line of the match analysis.
class BattleStepSupport {
public:
    // Lines are at most as long as the board.
    static constexpr int kMaxLineLength = 9;

    static Battle* battle();
    // The battle process of the running battle (every sub-process uses its action manager).
    static ProcessBattle* process();
    static Battle::BattleState battleState();

    // Runs `then` when the battle's registered animations are over (at once when none are,
    // or when no battle runs). A continuation whose step is no longer the current step of its
    // process by then (an outside jump moved the process on) is dropped, so a step never
    // moves a process it no longer stands on.
    static void waitForActions(Process_NS::ProcessStep* step, std::function<void()> then);
    // Runs `then` after `seconds` of frame time on the Scheduler, under the same rule.
    static void after(Process_NS::ProcessStep* step, float seconds, const char* key,
                      std::function<void()> then);
    static bool isCurrentStep(const Process_NS::ProcessStep* step);
    // Counts as a running animation for `seconds`: a step whose own delayed events change the
    // board holds the waits of the battle until they have happened, as their views would.
    static void holdActionsFor(float seconds);
};
