/*
 * Rolls once, keeps the "BuyGiftBox" rows of platform 1 and lets the roll choose among their
 * rates. The chosen box's key and picture stay on the event for its caller to read.
 */
#include "game/economy/GiftBoxRechargableEvent.h"

#include "game/data/BuyGiftBoxData.h"
#include "game/economy/PrototypeRows.h"
#include "game/economy/RateDraw.h"

#include <algorithm>

engine::RefPtr<GiftBoxRechargableEvent> GiftBoxRechargableEvent::create() {
    return engine::makeAutoreleased<GiftBoxRechargableEvent>();
}

void GiftBoxRechargableEvent::handle() {
    int roll = rollPercent();
    auto boxes = prototypeRowsInKeyOrder<BuyGiftBoxData>("BuyGiftBox");
    boxes.erase(std::remove_if(boxes.begin(), boxes.end(),
                               [](const auto& box) { return box->getPlatform() != 1; }),
                boxes.end());
    std::vector<int> rates;
    // Collected after the filter, so an index into the rates is also an index into boxes.
    for (const auto& box : boxes) {
        rates.push_back(box->getRate());
    }
    int chosen = pickByRate(rates, roll);
    if (chosen >= 0) {
        _giftKeyId = boxes[chosen]->getKeyId();
        _picName = boxes[chosen]->getPicName();
    }
}
