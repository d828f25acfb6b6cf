#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/economy/Money.h"

// The balance of the delta's currency changes by its amount. There is no lower bound here:
// spending checks the balance before it lets this happen.
class PlayerMoneyChangeEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PlayerMoneyChangeEvent> create(const Money& delta);
    explicit PlayerMoneyChangeEvent(const Money& delta) : _delta(delta) {}

    const Money& getDelta() const { return _delta; }
    void handle() override;

private:
    Money _delta;
};
