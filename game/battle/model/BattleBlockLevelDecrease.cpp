/*
 * Passes one hit to the block's removal handler, posts the block's score for its grid, and raises
 * the removal event when the level that comes back is 0.
 */
#include "game/battle/model/BattleBlockLevelDecrease.h"

#include "game/battle/model/BattleBlockRemoveEvent.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/BlockRemoveHandler.h"
#include "game/core/EventCenter.h"

BattleBlockLevelDecrease::BattleBlockLevelDecrease(Block* block) : _block(block) {}

BattleBlockLevelDecrease::~BattleBlockLevelDecrease() = default;

RefPtr<BattleBlockLevelDecrease> BattleBlockLevelDecrease::create(Block* block) {
    return engine::makeAutoreleased<BattleBlockLevelDecrease>(block);
}

void BattleBlockLevelDecrease::handle() {
    BlockRemoveHandler* handler = _block ? _block->getRemoveHandler() : nullptr;
    if (!handler) {
        return;
    }
    const int level = handler->decreaseLevel();
    Event_NS::EventCenter::post<BattleScoreChangeEvent>(_block->getScore(), _block->getGrid());
    // Removal comes last, after the score has read the block's grid. If three hits return 2, 1 and
    // 0, all three score and only the third removes the block.
    if (level == 0) {
        BattleBlockRemoveEvent::create(_block->getGrid())->happen();
    }
}
