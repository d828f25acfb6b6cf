#pragma once

#include "game/economy/Drop.h"

// Grants energy, which may go above the maximum.
class DropEnergy : public Drop {
public:
    static engine::RefPtr<DropEnergy> create(int count);
    explicit DropEnergy(int count) : Drop(kEnergy, count) {}

    void drop() override;
};
