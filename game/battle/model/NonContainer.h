#pragma once

#include "game/battle/model/Block.h"

// A block that fills its whole grid: no cell can be there.
class NonContainer : public Block {
public:
    // Tens digit: 1 snow (units digit = level), 2 mud.
    static RefPtr<Block> createNonContainer(unsigned id);
    ~NonContainer() override;

    bool getFruitRemoveableWhenBlockLevelDecrease() const override { return false; }
    bool getCellSettableAndReserable() const override { return false; }
    bool getCellMoveable() const override { return false; }
    bool getGroupJoinable() const override { return false; }

protected:
    explicit NonContainer(unsigned id);
};
