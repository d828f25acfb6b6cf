/*
 * Asks the running battle's host to change the control, and stores the type the host returns as
 * the previous one.
 */
#include "game/battle/model/BattleChangeControlEvent.h"

#include "game/battle/model/BattleHost.h"

BattleChangeControlEvent::BattleChangeControlEvent(int controlType) : _controlType(controlType) {}

BattleChangeControlEvent::~BattleChangeControlEvent() = default;

RefPtr<BattleChangeControlEvent> BattleChangeControlEvent::create(int controlType) {
    return engine::makeAutoreleased<BattleChangeControlEvent>(controlType);
}

void BattleChangeControlEvent::handle() {
    // Without a running battle nothing is changed and the previous type stays 0.
    if (BattleHost* host = Battle::getRunningHost()) {
        _preControlType = host->changeControl(_controlType);
    }
}
