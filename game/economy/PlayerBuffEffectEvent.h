#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/economy/Buff.h"

// A buff arrives: it starts, or it lengthens the running buff of its type.
class PlayerBuffEffectEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PlayerBuffEffectEvent> create(Buff* buff);
    explicit PlayerBuffEffectEvent(Buff* buff) : _buff(buff) {}

    Buff* getBuff() const { return _buff.get(); }
    bool getIsBuffEffect() const { return true; }
    void handle() override;

private:
    engine::RefPtr<Buff> _buff;
};
