/*
 * Asks for a control of the new type and keeps the returned one as the previous type. Until
 * handle() has run, getPreControlType() gives 0, which is also a control type.
 */
#include "game/battle/flow/BattleChangeControlEvent.h"

#include "game/battle/model/BattleSeams.h"

BattleChangeControlEvent::BattleChangeControlEvent(int controlType) : _controlType(controlType) {}

BattleChangeControlEvent::~BattleChangeControlEvent() = default;

RefPtr<BattleChangeControlEvent> BattleChangeControlEvent::create(int controlType) {
    return engine::makeAutoreleased<BattleChangeControlEvent>(controlType);
}

void BattleChangeControlEvent::handle() {
    _preControlType = BattleSeams::changeControl(_controlType);
}
