/*
 * Puts a new PurpleCirrus block on a grid when handled; with a null grid nothing is created and
 * getPurpleCirrus() stays null, as it also is before handling.
 */
#include "game/battle/model/BattleCreateNewCirrusEvent.h"

#include "game/battle/model/Grid.h"
#include "game/battle/model/PurpleCirrus.h"

BattleCreateNewCirrusEvent::BattleCreateNewCirrusEvent(Grid* grid) : _grid(grid) {}

BattleCreateNewCirrusEvent::~BattleCreateNewCirrusEvent() = default;

RefPtr<BattleCreateNewCirrusEvent> BattleCreateNewCirrusEvent::create(Grid* grid) {
    return engine::makeAutoreleased<BattleCreateNewCirrusEvent>(grid);
}

void BattleCreateNewCirrusEvent::handle() {
    if (!_grid) {
        return;
    }
    _purpleCirrus = engine::makeAutoreleased<PurpleCirrus>();
    _grid->addBlock(_purpleCirrus);
}
