#pragma once

#include "game/battle/model/NonContainer.h"

// Mud: fills its grid and, once per round, spreads onto one neighbouring fruit, swallowing it,
// unless a mud was cleared in that round.
class Mud : public NonContainer {
public:
    static constexpr unsigned kElementId = 2220;
    // A mud was removed during the current round (set and cleared by the obstacles' turn).
    static bool _isMudRemoved;

    Mud();
    ~Mud() override;

    bool getNeedResetPerRound() const override { return true; }

    static void resetMud();
};
