/*
 * Passes on a hit when the fruit has left and its grid touches the block's. The detonation flag is
 * left unnamed because both kinds of removal count alike.
 */
#include "game/battle/model/BlockRemoveHandlerSideGridAndDetonate.h"

BlockRemoveHandlerSideGridAndDetonate::BlockRemoveHandlerSideGridAndDetonate(Block* block,
                                                                             int level)
    : BlockRemoveHandler(block, level) {}

BlockRemoveHandlerSideGridAndDetonate::~BlockRemoveHandlerSideGridAndDetonate() = default;

void BlockRemoveHandlerSideGridAndDetonate::handleRemove(Grid* fruitGrid, bool,
                                                         bool isFruitRemoved) {
    if (isFruitRemoved && isBesideBlock(fruitGrid)) {
        hitBlock();
    }
}
