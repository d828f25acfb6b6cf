/*
 * Sells one energy refill through ConsumeManager, then reports the attempt and sets a flag in the
 * settings store. Only a paid refill goes on to ConditionalManager.
 */
#include "game/economy/BuyEnergyEvent.h"

#include "engine/io/SettingsStore.h"
#include "game/core/ThirdManager.h"
#include "game/data/PaymentCommodity.h"
#include "game/economy/ConditionalBuyCommodity.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/PaymentManager.h"

engine::RefPtr<BuyEnergyEvent> BuyEnergyEvent::create() {
    return engine::makeAutoreleased<BuyEnergyEvent>();
}

void BuyEnergyEvent::handle() {
    _isComsumeSuccess = ConsumeManager::getInstance()->consume(kCommodityId, 1);
    report();
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setBoolForKey(kFirstBuyHealthKey, true);
    settings->flush();
    // A refused charge must not advance any activity. The condition built here matches the
    // parameter text "1,1": condition type 1, commodity 1.
    if (_isComsumeSuccess) {
        auto condition = ConditionalBuyCommodity::create(kCommodityId, 1);
        ConditionalManager::getInstance()->judge(condition.get());
    }
}

void BuyEnergyEvent::report() const {
    ThirdManager* third = ThirdManager::getInstance();
    third->sendEvent("recharge", {{"用户付费", "首次补满体力"}});
    // The price comes from the payment list; without a row for that key only the event is sent.
    if (PaymentCommodity* refill =
            PaymentManager::getInstance()->getCommodityByKeyId(kPaymentCommodityId)) {
        third->sendPayment(refill->getCommodityPrice(), std::to_string(kPaymentCommodityId));
    }
}
