/*
 * Charges the player the energy cost of a level, unless the unlimited energy buff is active.
 */
#include "game/battle/flow/BattleEnterBattleEvent.h"

#include "game/battle/model/BattleSeams.h"
#include "game/core/Constant.h"

BattleEnterBattleEvent::BattleEnterBattleEvent() = default;

BattleEnterBattleEvent::~BattleEnterBattleEvent() = default;

RefPtr<BattleEnterBattleEvent> BattleEnterBattleEvent::create() {
    return engine::makeAutoreleased<BattleEnterBattleEvent>();
}

void BattleEnterBattleEvent::handle() {
    if (!BattleSeams::playerHasBuff(kUnlimitedEnergyBuff)) {
        // The cost is negated because this call takes a change: a cost of 5 is passed as -5.
        BattleSeams::changePlayerEnergy(-Constant::getInstance()->getEnergyPerLevel(), true);
    }
}
