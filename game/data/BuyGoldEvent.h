#pragma once

#include "game/data/BuyCommodityEvent.h"

// The purchase of a gold package ("BuyGold").
class BuyGoldEvent : public HandledBuyCommodityEvent<BuyGoldEvent> {
public:
    static constexpr const char* kEventName = "BuyGoldEvent";
    explicit BuyGoldEvent(int keyId) : HandledBuyCommodityEvent(keyId) {}
};
