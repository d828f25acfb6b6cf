/*
 * Buys one commodity for the item type through ConsumeManager and, when the charge succeeds, tells
 * analytics what was bought. The result stays in the event for whoever raised it.
 */
#include "game/economy/BuyItemEvent.h"

#include "game/core/ThirdManager.h"
#include "game/economy/ConsumeManager.h"

#include <map>
#include <string>

engine::RefPtr<BuyItemEvent> BuyItemEvent::create(Item::ItemType itemType, int buyCount) {
    return engine::makeAutoreleased<BuyItemEvent>(itemType, buyCount);
}

void BuyItemEvent::handle() {
    // The 1 is the number of commodities bought; _buyCount plays no part in the charge.
    _isComsumeSuccess = ConsumeManager::getInstance()->consumeItem(_itemType, 1);
    if (_isComsumeSuccess) {
        report();
    }
}

void BuyItemEvent::report() const {
    static const std::map<Item::ItemType, std::string> kNames = {
        {Item::kPineapple, "购买菠萝王"},
        {Item::kScoop, "购买小铲子"},
        {Item::kFreeHand, "购买自由手"},
    };
    auto name = kNames.find(_itemType);
    // A type without a name is reported by its number, such as 10009.
    std::string item = name == kNames.end() ? "购买" + std::to_string(_itemType) : name->second;
    ThirdManager::getInstance()->sendEvent("chargingpoint",
                                           {{"计费项目", item + std::to_string(_buyCount) + "个"}});
}
