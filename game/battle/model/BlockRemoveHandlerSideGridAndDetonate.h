#pragma once

#include "game/battle/model/BlockRemoveHandler.h"

// Hit when a fruit beside the block really leaves its grid, by a detonation too.
class BlockRemoveHandlerSideGridAndDetonate : public BlockRemoveHandler {
public:
    BlockRemoveHandlerSideGridAndDetonate(Block* block, int level);
    ~BlockRemoveHandlerSideGridAndDetonate() override;

    void handleRemove(Grid* fruitGrid, bool isDetonated, bool isFruitRemoved) override;
};
