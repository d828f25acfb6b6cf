#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

#include <functional>

// The purchase of a shop record, carrying the record's key. What a purchase grants belongs to
// the economy, which installs one handler per event class when it starts; until then a
// purchase grants nothing and says so in the log, so a missing handler cannot go unnoticed.
class BuyCommodityEvent : public Event_NS::Event {
public:
    int getKeyId() const { return _keyId; }

protected:
    explicit BuyCommodityEvent(int keyId) : _keyId(keyId) {}
    static void logUnhandled(const char* eventName, int keyId);

private:
    int _keyId;
};

template <typename Self>
class HandledBuyCommodityEvent : public BuyCommodityEvent {
public:
    using Handler = std::function<void(Self&)>;

    // Replaces the handling of every event of this class; an empty handler removes it.
    static void setHandler(Handler handler) { handlerSlot() = std::move(handler); }
    static bool hasHandler() { return static_cast<bool>(handlerSlot()); }

    static engine::RefPtr<Self> create(int keyId) { return engine::makeAutoreleased<Self>(keyId); }

    void handle() override {
        if (const Handler& handler = handlerSlot()) {
            handler(static_cast<Self&>(*this));
        } else {
            logUnhandled(Self::kEventName, getKeyId());
        }
    }

protected:
    using BuyCommodityEvent::BuyCommodityEvent;

private:
    static Handler& handlerSlot() {
        static Handler slot;
        return slot;
    }
};
