/*
 * Turns fruit removals into hits on a block. Each handler registers for removal events when it is
 * made, drops those its block cannot answer, and leaves the rest to the handleRemove() of its
 * subclass, for which hitBlock() and isBesideBlock() are the tools.
 */
#include "game/battle/model/BlockRemoveHandler.h"

#include "game/battle/model/BattleBlockLevelDecrease.h"
#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/BlockRemoveHandlerSideGrid.h"
#include "game/battle/model/BlockRemoveHandlerSideGridAndDetonate.h"
#include "game/battle/model/BlockRemoveHandlerThisGrid.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/core/EventCenter.h"

BlockRemoveHandler::BlockRemoveHandler(Block* block, int level)
    : _currentLevel(level), _block(block) {
    Event_NS::EventCenter::getInstance()->addObserver(
        this, &BlockRemoveHandler::onRemoveFruitEventHappened);
}

BlockRemoveHandler::~BlockRemoveHandler() = default;

RefPtr<BlockRemoveHandler> BlockRemoveHandler::createBlockRemoveHandler(int type, Block* block,
                                                                        int level) {
    switch (type) {
    case kThisGrid:
        // Owned by its block alone, so that it stops observing the moment the block is gone.
        return engine::makeRef<BlockRemoveHandlerThisGrid>(block, level);
    case kSideGrid:
        return engine::makeRef<BlockRemoveHandlerSideGrid>(block, level);
    case kSideGridAndDetonate:
        return engine::makeRef<BlockRemoveHandlerSideGridAndDetonate>(block, level);
    default:
        return nullptr;
    }
}

void BlockRemoveHandler::onRemoveFruitEventHappened(BattleRemoveFruitEvent* event) {
    // A covered block is passed over, so a removal reaches the top of the stack alone. The grid
    // test also matters further on: isBesideBlock() uses the block's grid without testing it.
    if (!_block->getIsAtTop() || !_block->getGrid() || !event->getFruit()) {
        return;
    }
    // A hit may bring the block to level 0 and off its grid, and the block owns this handler; the
    // extra reference keeps the handler alive until handleRemove() has returned.
    RefPtr<BlockRemoveHandler> keepAlive(this);
    handleRemove(event->getFruit()->getGrid(),
                 event->getRemoveType() == BattleRemoveFruitEvent::kRemoveByDetonation,
                 event->getIsFruitRemoved());
}

void BlockRemoveHandler::hitBlock() {
    BattleBlockLevelDecrease::create(_block)->happen();
}

// Grids are compared by address. Null is refused first, since a neighbour that does not exist
// could otherwise equal it at the edge of the board.
bool BlockRemoveHandler::isBesideBlock(const Grid* grid) const {
    if (!grid) {
        return false;
    }
    for (const Vec2& direction : Grid::gridPosAtDirections) {
        if (_block->getGrid()->getGridAtOffset(static_cast<int>(direction.x),
                                               static_cast<int>(direction.y)) == grid) {
            return true;
        }
    }
    return false;
}
