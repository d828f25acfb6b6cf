#pragma once

#include "game/battle/model/Block.h"

// A block that holds the grid's cell inside it.
class Container : public Block {
public:
    // Tens digit: 1 vine, 2 cockroach, 3 ice (units digit = level), 4 purple vine.
    static RefPtr<Block> createContainer(unsigned id);
    ~Container() override;

protected:
    explicit Container(unsigned id);
};
