/*
 * Sets off a group of grids by passing the work to detonateGrids(); an event made without a group
 * does nothing when handled.
 */
#include "game/battle/model/BattleRemoveGridsGroupEvent.h"

#include "game/battle/model/GridGroup.h"

BattleRemoveGridsGroupEvent::BattleRemoveGridsGroupEvent(GridGroup* gridGroup)
    : _gridGroup(gridGroup) {}

BattleRemoveGridsGroupEvent::~BattleRemoveGridsGroupEvent() = default;

RefPtr<BattleRemoveGridsGroupEvent> BattleRemoveGridsGroupEvent::create(GridGroup* gridGroup) {
    return engine::makeAutoreleased<BattleRemoveGridsGroupEvent>(gridGroup);
}

void BattleRemoveGridsGroupEvent::handle() {
    if (_gridGroup) {
        _gridGroup->detonateGrids();
    }
}
