/*
 * Moves a roach by adding it to the new grid and then taking the top block off the old one.
 */
#include "game/battle/model/BattleRoachMoveEvent.h"

#include "game/battle/model/Grid.h"
#include "game/battle/model/Roach.h"

BattleRoachMoveEvent::BattleRoachMoveEvent(Roach* roach, Grid* grid) : _roach(roach), _grid(grid) {}

BattleRoachMoveEvent::~BattleRoachMoveEvent() = default;

RefPtr<BattleRoachMoveEvent> BattleRoachMoveEvent::create(Roach* roach, Grid* grid) {
    return engine::makeAutoreleased<BattleRoachMoveEvent>(roach, grid);
}

void BattleRoachMoveEvent::handle() {
    if (!_roach || !_grid) {
        return;
    }
    _fromGrid = _roach->getGrid();
    _grid->addBlock(_roach);
    // removeTopBlock() doesn't name the roach, so the roach must be on top of the grid it leaves.
    if (_fromGrid) {
        _fromGrid->removeTopBlock();
    }
}
