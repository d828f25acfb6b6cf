/*
 * Turns a fruit group into score and then takes its fruits off; an event without a group does
 * nothing.
 */
#include "game/battle/flow/BattleRemoveFruitGroupEvent.h"

#include "game/battle/flow/BattleScoreChangeEvent.h"
#include "game/battle/model/FruitGroup.h"

BattleRemoveFruitGroupEvent::BattleRemoveFruitGroupEvent(FruitGroup* fruitGroup)
    : _fruitGroup(fruitGroup) {}

BattleRemoveFruitGroupEvent::~BattleRemoveFruitGroupEvent() = default;

RefPtr<BattleRemoveFruitGroupEvent> BattleRemoveFruitGroupEvent::create(FruitGroup* fruitGroup) {
    return engine::makeAutoreleased<BattleRemoveFruitGroupEvent>(fruitGroup);
}

void BattleRemoveFruitGroupEvent::handle() {
    if (!_fruitGroup) {
        return;
    }
    // The score and the centre grid are read while the group's fruits are still in place.
    BattleScoreChangeEvent::create(_fruitGroup->analizeScore(), _fruitGroup->getCenterGrid())
        ->happen();
    _fruitGroup->removeFruits();
}
