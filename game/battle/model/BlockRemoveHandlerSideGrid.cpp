/*
 * Passes on a hit when the removal is no detonation, the fruit has left and its grid touches the
 * block's, testing the flags before the neighbours.
 */
#include "game/battle/model/BlockRemoveHandlerSideGrid.h"

BlockRemoveHandlerSideGrid::BlockRemoveHandlerSideGrid(Block* block, int level)
    : BlockRemoveHandler(block, level) {}

BlockRemoveHandlerSideGrid::~BlockRemoveHandlerSideGrid() = default;

void BlockRemoveHandlerSideGrid::handleRemove(Grid* fruitGrid, bool isDetonated,
                                              bool isFruitRemoved) {
    if (!isDetonated && isFruitRemoved && isBesideBlock(fruitGrid)) {
        hitBlock();
    }
}
