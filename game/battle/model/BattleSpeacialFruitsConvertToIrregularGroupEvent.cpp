/*
 * Clears away the two special fruits of a combination, one grid after the other, through absorb().
 * The absorbed fruits are kept for the getters, and the irregular group is just carried along.
 */
#include "game/battle/model/BattleSpeacialFruitsConvertToIrregularGroupEvent.h"

#include "game/battle/model/BattleBlockLevelDecrease.h"
#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/SpecialFruit.h"

BattleSpeacialFruitsConvertToIrregularGroupEvent::BattleSpeacialFruitsConvertToIrregularGroupEvent(
    Grid* firstGrid, Grid* secondGrid, GridGroup* irregularGroup)
    : _firstGrid(firstGrid), _secondGrid(secondGrid), _irregularGroup(irregularGroup) {}

BattleSpeacialFruitsConvertToIrregularGroupEvent::
    ~BattleSpeacialFruitsConvertToIrregularGroupEvent() = default;

RefPtr<BattleSpeacialFruitsConvertToIrregularGroupEvent>
BattleSpeacialFruitsConvertToIrregularGroupEvent::create(Grid* firstGrid, Grid* secondGrid,
                                                         GridGroup* irregularGroup) {
    return engine::makeAutoreleased<BattleSpeacialFruitsConvertToIrregularGroupEvent>(
        firstGrid, secondGrid, irregularGroup);
}

void BattleSpeacialFruitsConvertToIrregularGroupEvent::handle() {
    _specialFruit1 = absorb(_firstGrid);
    _specialFruit2 = absorb(_secondGrid);
}

RefPtr<SpecialFruit> BattleSpeacialFruitsConvertToIrregularGroupEvent::absorb(Grid* grid) {
    Fruit* fruit = grid ? grid->getFruit() : nullptr;
    // Retained before the removal, which empties the grid's cell and could otherwise drop the last
    // reference.
    RefPtr<SpecialFruit> special(fruit ? fruit->asSpecialFruit() : nullptr);
    // A fruit already removed is skipped, so its block isn't hit a second time.
    if (!special || special->getIsRemoved()) {
        return nullptr;
    }
    BattleRemoveFruitEvent::create(special, BattleRemoveFruitEvent::kRemoveByCombination, nullptr)
        ->happen();
    // The hit comes after the removal, because BattleRemoveFruitEvent asks the grid whether its
    // blocks release the fruit.
    if (Block* top = grid->getTopBlock()) {
        BattleBlockLevelDecrease::create(top)->happen();
    }
    return special;
}
