/*
 * Takes the top block off a grid; without a grid or a block it does nothing and getBlock stays
 * null.
 */
#include "game/battle/model/BattleBlockRemoveEvent.h"

#include "game/battle/model/Block.h"
#include "game/battle/model/Grid.h"

BattleBlockRemoveEvent::BattleBlockRemoveEvent(Grid* grid) : _grid(grid) {}

BattleBlockRemoveEvent::~BattleBlockRemoveEvent() = default;

RefPtr<BattleBlockRemoveEvent> BattleBlockRemoveEvent::create(Grid* grid) {
    return engine::makeAutoreleased<BattleBlockRemoveEvent>(grid);
}

void BattleBlockRemoveEvent::handle() {
    if (!_grid || !_grid->getTopBlock()) {
        return;
    }
    // Taken before the removal, so the event's own reference keeps the block for later readers.
    _block = _grid->getTopBlock();
    _grid->removeTopBlock();
}
