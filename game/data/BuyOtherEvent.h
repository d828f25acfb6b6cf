#pragma once

#include "game/data/BuyCommodityEvent.h"

// The purchase of an energy refill, item pack or second chance ("BuyOthers").
class BuyOtherEvent : public HandledBuyCommodityEvent<BuyOtherEvent> {
public:
    static constexpr const char* kEventName = "BuyOtherEvent";
    explicit BuyOtherEvent(int keyId) : HandledBuyCommodityEvent(keyId) {}
};
