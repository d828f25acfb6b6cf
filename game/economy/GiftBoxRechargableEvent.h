#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

#include <string>

// The paid gift box offered after a loss: one of the boxes the platform sells is drawn by
// its rate. No box drawn leaves the key at -1 (no offer).
class GiftBoxRechargableEvent : public Event_NS::Event {
public:
    static engine::RefPtr<GiftBoxRechargableEvent> create();

    int getGiftKeyId() const { return _giftKeyId; }
    const std::string& getPicName() const { return _picName; }
    void handle() override;

private:
    int _giftKeyId = -1;
    std::string _picName;
};
