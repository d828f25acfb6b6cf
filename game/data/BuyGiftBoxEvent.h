#pragma once

#include "game/data/BuyCommodityEvent.h"

// The purchase of a gift box ("BuyGiftBox").
class BuyGiftBoxEvent : public HandledBuyCommodityEvent<BuyGiftBoxEvent> {
public:
    static constexpr const char* kEventName = "BuyGiftBoxEvent";
    explicit BuyGiftBoxEvent(int keyId) : HandledBuyCommodityEvent(keyId) {}
};
