#pragma once

#include "game/battle/model/BlockRemoveHandler.h"

// Hit when a fruit beside the block really leaves its grid by a match or a combination.
class BlockRemoveHandlerSideGrid : public BlockRemoveHandler {
public:
    BlockRemoveHandlerSideGrid(Block* block, int level);
    ~BlockRemoveHandlerSideGrid() override;

    void handleRemove(Grid* fruitGrid, bool isDetonated, bool isFruitRemoved) override;
};
