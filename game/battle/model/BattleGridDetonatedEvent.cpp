/*
 * Applies one detonation to a grid by posting a fruit removal and then a one-level hit on the top
 * block; either part is left out when the grid has no such content.
 */
#include "game/battle/model/BattleGridDetonatedEvent.h"

#include "game/battle/model/BattleBlockLevelDecrease.h"
#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"

BattleGridDetonatedEvent::BattleGridDetonatedEvent(Grid* grid, GridGroup* gridGroup)
    : _grid(grid), _gridGroup(gridGroup) {}

BattleGridDetonatedEvent::~BattleGridDetonatedEvent() = default;

RefPtr<BattleGridDetonatedEvent> BattleGridDetonatedEvent::create(Grid* grid,
                                                                  GridGroup* gridGroup) {
    return engine::makeAutoreleased<BattleGridDetonatedEvent>(grid, gridGroup);
}

void BattleGridDetonatedEvent::handle() {
    if (!_grid) {
        return;
    }
    // Held so the fruit survives its own removal from the grid; one already marked removed is not
    // removed twice.
    RefPtr<Fruit> fruit(_grid->getFruit());
    if (fruit && !fruit->getIsRemoved()) {
        BattleRemoveFruitEvent::create(fruit, BattleRemoveFruitEvent::kRemoveByDetonation,
                                       _gridGroup)
            ->happen();
    }
    // Looked up after the removal was posted, so the hit goes to whatever block is on top by then.
    if (Block* top = _grid->getTopBlock()) {
        BattleBlockLevelDecrease::create(top)->happen();
    }
}
