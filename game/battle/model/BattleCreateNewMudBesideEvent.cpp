/*
 * Puts a new Mud block on a grid when handled; with a null grid nothing is created and getMud()
 * stays null, as it also is before handling.
 */
#include "game/battle/model/BattleCreateNewMudBesideEvent.h"

#include "game/battle/model/Grid.h"
#include "game/battle/model/Mud.h"

BattleCreateNewMudBesideEvent::BattleCreateNewMudBesideEvent(Grid* grid) : _grid(grid) {}

BattleCreateNewMudBesideEvent::~BattleCreateNewMudBesideEvent() = default;

RefPtr<BattleCreateNewMudBesideEvent> BattleCreateNewMudBesideEvent::create(Grid* grid) {
    return engine::makeAutoreleased<BattleCreateNewMudBesideEvent>(grid);
}

void BattleCreateNewMudBesideEvent::handle() {
    if (!_grid) {
        return;
    }
    _mud = engine::makeAutoreleased<Mud>();
    _grid->addBlock(_mud);
}
