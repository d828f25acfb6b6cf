#pragma once

#include "game/battle/model/NonLockContainer.h"

// Ice: its fruit moves and matches, and it breaks along with it, one level per hit.
class Ice : public NonLockContainer {
public:
    static constexpr unsigned kElementIdBase = 2130;
    explicit Ice(int level);
    ~Ice() override;

    bool getNeedResetPerRound() const override { return false; }
};
