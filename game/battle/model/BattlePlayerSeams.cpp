/*
 * Connects the battle's hooks to the player's side: item and energy changes are posted as events,
 * while buff lookups and item reports go to singletons. The lambdas capture nothing and fetch
 * those singletons when called, so installing again is harmless.
 */
#include "game/battle/model/BattlePlayerSeams.h"

#include "game/battle/model/BattleSeams.h"
#include "game/core/ThirdManager.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerEnergyChangeEvent.h"
#include "game/economy/PlayerItemCountChangeEvent.h"

#include <string>

void BattlePlayerSeams::install() {
    BattleSeams::Hooks& hooks = BattleSeams::hooks();
    hooks.changePlayerItemCount = [](int itemId, int change) {
        PlayerItemCountChangeEvent::create(itemId, change)->happen();
    };
    hooks.playerHasBuff = [](int buffType) {
        // Only the buff's presence is reported, not its details.
        return Player::getInstance()->getBuff(buffType) != nullptr;
    };
    hooks.changePlayerEnergy = [](int change, bool isCost) {
        PlayerEnergyChangeEvent::create(change, isCost)->happen();
    };
    hooks.reportItemUse = [](int itemId) {
        ThirdManager::getInstance()->sendEvent("useItem", {{"item", std::to_string(itemId)}});
    };
}
