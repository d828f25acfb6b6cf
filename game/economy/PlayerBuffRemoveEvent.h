#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/economy/Buff.h"

// A buff's time is over: it leaves the player and the save.
class PlayerBuffRemoveEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PlayerBuffRemoveEvent> create(Buff* buff);
    explicit PlayerBuffRemoveEvent(Buff* buff) : _buff(buff) {}

    Buff* getBuff() const { return _buff.get(); }
    void handle() override;

private:
    engine::RefPtr<Buff> _buff;
};
