#include "game/battle/flow/BattleEnterBattleEvent.h"

#include "game/core/Constant.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerEnergyChangeEvent.h"

BattleEnterBattleEvent::BattleEnterBattleEvent() = default;

BattleEnterBattleEvent::~BattleEnterBattleEvent() = default;

RefPtr<BattleEnterBattleEvent> BattleEnterBattleEvent::create() {
    return engine::makeAutoreleased<BattleEnterBattleEvent>();
}

void BattleEnterBattleEvent::handle() {
    // Posted before the battle is made, so it asks the player, not a battle's host.
    if (!Player::getInstance()->getBuff(kUnlimitedEnergyBuff)) {
        PlayerEnergyChangeEvent::create(-Constant::getInstance()->getEnergyPerLevel(), true)
            ->happen();
    }
}
