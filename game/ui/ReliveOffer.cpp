/*
 * Fills the second-chance panel's price label, carries out the gold purchase through ReliveEvent,
 * and on closing without a purchase reports the fight as over.
 */
#include "game/ui/ReliveOffer.h"

#include "game/battle/flow/LevelManager.h"
#include "game/ui/BattleHud.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/data/CommodityData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/Money.h"
#include "game/economy/ReliveEvent.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/ui/PanelStage.h"

namespace {

int battleState() {
    Battle* battle = Battle::getInstance();
    return battle ? battle->getHost().getBattleState() : -1;
}

// The gold price of a second chance, as the commodity table has it.
std::string goldPrice() {
    auto* commodity = dynamic_cast<CommodityData*>(
        PrototypeDataManager::getInstance()->getDataEntity("Commodity", ReliveEvent::kCommodityId));
    return commodity ? std::to_string(Money(commodity->getPrice()).getCount()) : " ";
}

} // namespace

void ReliveOffer::fillChildren() {
    PanelStage::setText(child(_priceLabel), isSoldForMoney() ? " " : goldPrice());
}

bool ReliveOffer::letGoldEventHappen() {
    auto event = ReliveEvent::create(*LevelManager::getInstance(), _limitType);
    event->happen();
    // Read straight after happen(), so the event must have settled the payment within that call.
    if (!event->getIsComsumeSuccess()) {
        return false;
    }
    // Play is switched back on just for a battle already lost. In another state, or without a
    // battle (-1), the purchase still counts as made.
    if (battleState() == Battle::kLost) {
        BattleStateChangeEvent::create(Battle::kPlaying)->happen();
        battleHud().refreshMoves();
    }
    return true;
}

void ReliveOffer::onClosed() {
    // The tools return whether or not something was bought.
    battleHud().showTools();
    if (!getIsBought()) {
        FightProcessOverEvent::create(false)->happen();
    }
}
