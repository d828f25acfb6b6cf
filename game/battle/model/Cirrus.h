#pragma once

#include "game/battle/model/LockContainer.h"

// A vine: it locks its fruit but lets it complete lines. It never spreads.
class Cirrus : public LockContainer {
public:
    static constexpr unsigned kElementId = 2110;
    Cirrus();
    ~Cirrus() override;

    bool getNeedResetPerRound() const override { return false; }
};
