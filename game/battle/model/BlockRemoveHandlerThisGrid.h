#pragma once

#include "game/battle/model/BlockRemoveHandler.h"

// Hit when a fruit of the block's own grid is removed by a match or a combination.
class BlockRemoveHandlerThisGrid : public BlockRemoveHandler {
public:
    BlockRemoveHandlerThisGrid(Block* block, int level);
    ~BlockRemoveHandlerThisGrid() override;

    void handleRemove(Grid* fruitGrid, bool isDetonated, bool isFruitRemoved) override;
};
