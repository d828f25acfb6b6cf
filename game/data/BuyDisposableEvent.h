#pragma once

#include "game/data/BuyCommodityEvent.h"

// The purchase of a pack that can be bought once ("BuyDisposable").
class BuyDisposableEvent : public HandledBuyCommodityEvent<BuyDisposableEvent> {
public:
    static constexpr const char* kEventName = "BuyDisposableEvent";
    explicit BuyDisposableEvent(int keyId) : HandledBuyCommodityEvent(keyId) {}
};
