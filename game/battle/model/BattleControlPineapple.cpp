/*
 * Turns a touched fruit into a pineapple use event through the shared useOnFruit steps.
 */
#include "game/battle/model/BattleControlPineapple.h"

#include "game/battle/model/BattleUsePineappleEvent.h"

namespace {
void postUse(Fruit* fruit) {
    BattleUsePineappleEvent::create(fruit)->happen();
}
} // namespace

BattleControlPineapple::BattleControlPineapple() : BattleControl(kPineapple) {}

BattleControlPineapple::~BattleControlPineapple() = default;

void BattleControlPineapple::onCellSelected(MoveableCell* cell) {
    // With false the control is still open when it is replaced.
    useOnFruit(cell, false, postUse);
}
