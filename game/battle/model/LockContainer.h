#pragma once

#include "game/battle/model/Container.h"

// A container that locks its fruit in place: the fruit cannot move and survives removals
// until the block breaks.
class LockContainer : public Container {
public:
    ~LockContainer() override;

    bool getCellMoveable() const override { return false; }
    bool getFruitRemoveableWhenBlockLevelDecrease() const override { return false; }

protected:
    explicit LockContainer(unsigned id);
};
