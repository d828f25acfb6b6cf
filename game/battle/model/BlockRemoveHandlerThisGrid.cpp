/*
 * Compares the fruit's grid with the block's own and ignores the removed flag, so a fruit that
 * stays in place still hits.
 */
#include "game/battle/model/BlockRemoveHandlerThisGrid.h"

#include "game/battle/model/Block.h"

BlockRemoveHandlerThisGrid::BlockRemoveHandlerThisGrid(Block* block, int level)
    : BlockRemoveHandler(block, level) {}

BlockRemoveHandlerThisGrid::~BlockRemoveHandlerThisGrid() = default;

void BlockRemoveHandlerThisGrid::handleRemove(Grid* fruitGrid, bool isDetonated, bool) {
    if (!isDetonated && fruitGrid == getBlock()->getGrid()) {
        hitBlock();
    }
}
