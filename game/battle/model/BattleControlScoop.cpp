/*
 * Turns a touched cell into a scoop use by handing postUse to the inherited useOnFruit() as the
 * action to run on the fruit.
 */
#include "game/battle/model/BattleControlScoop.h"

#include "game/battle/model/BattleUseScoopEvent.h"

namespace {
void postUse(Fruit* fruit) {
    BattleUseScoopEvent::create(fruit)->happen();
}
} // namespace

BattleControlScoop::BattleControlScoop() : BattleControl(kScoop) {}

BattleControlScoop::~BattleControlScoop() = default;

void BattleControlScoop::onCellSelected(MoveableCell* cell) {
    useOnFruit(cell, true, postUse);
}
