#pragma once

#include "game/economy/Buff.h"

// While it runs, entering a battle costs no energy.
class BuffUnlimitedEnergy : public Buff {
public:
    explicit BuffUnlimitedEnergy(float seconds = 0.0f) : Buff(kUnlimitedEnergy, seconds) {}
};
