/*
 * Builds blocks from their element ids and picks grids for blocks that spread. The hundreds digit
 * of the id chooses the subclass, and the constructor looks up the block's record and creates its
 * remove handler. For spreading, every grid whose top block matches the caller's test adds its
 * suitable neighbours to one list, from which one is drawn.
 */
#include "game/battle/model/Block.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BlockRemoveHandler.h"
#include "game/battle/model/Container.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/NonContainer.h"
#include "game/core/Random.h"
#include "game/data/PrototypeDataManager.h"

Block::Block(unsigned id) : BattleElement(id) {
    _blockData = dynamic_cast<BlockData*>(
        PrototypeDataManager::getInstance()->getDataEntity("Block", static_cast<int>(id)));
    if (!_blockData) {
        ORCHARD_LOGW("Block", "block %u has no record; it ignores every hit", id);
        return;
    }
    // The last digit goes to the remove handler, with 0 counting as 1: id 2113 gives 3, id 2110
    // gives 1.
    const int units = static_cast<int>(elementIdDigit(id, 1));
    _removeHandler = BlockRemoveHandler::createBlockRemoveHandler(_blockData->getRemoveType(), this,
                                                                  units == 0 ? 1 : units);
}

Block::~Block() = default;

RefPtr<Block> Block::createBlock(unsigned id) {
    switch (elementIdDigit(id, 3)) {
    case 1:
        return Container::createContainer(id);
    case 2:
        return NonContainer::createNonContainer(id);
    default:
        return nullptr;
    }
}

// Appends without clearing `out`, so one list can gather the neighbours of several blocks. A grid
// beside two of them is listed twice and fills two places in the draw.
void Block::getBlockResetableGridsBeside(GridPtrList& out) const {
    if (!_grid) {
        return;
    }
    for (const Vec2& direction : Grid::gridPosAtDirections) {
        Grid* side =
            _grid->getGridAtOffset(static_cast<int>(direction.x), static_cast<int>(direction.y));
        if (side && side->getFruit() && side->getCellMoveable()) {
            out.push_back(side);
        }
    }
}

Grid* Block::chooseSpreadTarget(bool (*isSpreader)(const Block* top)) {
    Battle* battle = Battle::getInstance();
    if (!battle) {
        return nullptr;
    }
    GridPtrList candidates;
    for (int key : battle->getGridKeys()) {
        Block* top = battle->getGridByKey(key)->getTopBlock();
        if (top && isSpreader(top)) {
            top->getBlockResetableGridsBeside(candidates);
        }
    }
    return drawGrid(candidates);
}

Grid* Block::drawGrid(const GridPtrList& candidates) {
    // An empty list must stop here, as there is no valid index to draw.
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<size_t>(getRandom(static_cast<int>(candidates.size())))];
}
