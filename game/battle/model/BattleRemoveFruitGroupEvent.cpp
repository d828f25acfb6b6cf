/*
 * Scores a matched group and then has the group remove its own fruits; an event without a group
 * does nothing.
 */
#include "game/battle/model/BattleRemoveFruitGroupEvent.h"

#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/FruitGroup.h"
#include "game/core/EventCenter.h"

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
    // The score first: working it out chooses the special fruit, which may move the centre.
    const int score = _fruitGroup->analizeScore();
    // BattleScoreChangeEvent multiplies this by the combo: a score of 40 at combo 3 counts as 120.
    Event_NS::EventCenter::post<BattleScoreChangeEvent>(score, _fruitGroup->getCenterGrid());
    _fruitGroup->removeFruits();
}
