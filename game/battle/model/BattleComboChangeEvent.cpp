/*
 * Works out the new combo from the change number and the battle's current combo, then stores it
 * under the maximum.
 */
#include "game/battle/model/BattleComboChangeEvent.h"

#include "game/battle/model/Battle.h"
#include "game/core/Constant.h"
#include <algorithm>

BattleComboChangeEvent::BattleComboChangeEvent(int changeNum) : _changeNum(changeNum) {}

BattleComboChangeEvent::~BattleComboChangeEvent() = default;

RefPtr<BattleComboChangeEvent> BattleComboChangeEvent::create(int changeNum) {
    return engine::makeAutoreleased<BattleComboChangeEvent>(changeNum);
}

void BattleComboChangeEvent::handle() {
    Battle* battle = Battle::getInstance();
    if (!battle) {
        return;
    }
    int combo = battle->getCombo();
    if (_changeNum == kRaise) {
        ++combo;
    } else if (_changeNum != kKeep) {
        combo = _changeNum;
    }
    // The limit holds for raising and setting alike: with a maximum of 5, raising 5 keeps 5 and
    // setting 8 stores 5.
    battle->setCombo(std::min(combo, Constant::getInstance()->getTheMaxCombo()));
}
