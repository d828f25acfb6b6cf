#pragma once

#include "game/battle/model/LockContainer.h"

// A purple vine: locks its fruit like a vine and, once per round, grows onto one neighbouring
// fruit, unless a purple vine was cleared in that round.
class PurpleCirrus : public LockContainer {
public:
    static constexpr unsigned kElementId = 2140;
    // A purple vine was removed during the current round (set and cleared by the obstacles' turn).
    static bool _isPurpleCurrierRemoved;

    PurpleCirrus();
    ~PurpleCirrus() override;

    bool getNeedResetPerRound() const override { return true; }

    static void resetPurpleCirrus();
};
