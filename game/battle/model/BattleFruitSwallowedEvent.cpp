/*
 * Empties a grid whose fruit was swallowed. The fruit is captured at construction, not at
 * handling.
 */
#include "game/battle/model/BattleFruitSwallowedEvent.h"

#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"

BattleFruitSwallowedEvent::BattleFruitSwallowedEvent(Grid* grid)
    : _grid(grid), _fruit(grid ? grid->getFruit() : nullptr) {}

BattleFruitSwallowedEvent::~BattleFruitSwallowedEvent() = default;

RefPtr<BattleFruitSwallowedEvent> BattleFruitSwallowedEvent::create(Grid* grid) {
    return engine::makeAutoreleased<BattleFruitSwallowedEvent>(grid);
}

void BattleFruitSwallowedEvent::handle() {
    // Clears only if the captured fruit is still there, so a different cell is kept.
    if (_grid && _grid->getCell() == _fruit.get()) {
        _grid->setCell(nullptr);
    }
}
