#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A fruit carrying extra time was removed: a time-limited level gives seconds back.
class BattlePlusTimeEvent : public Event_NS::Event {
public:
    static constexpr float kPlusSeconds = 5.0f;
    static RefPtr<BattlePlusTimeEvent> create(Fruit* fruit);

    explicit BattlePlusTimeEvent(Fruit* fruit);
    ~BattlePlusTimeEvent() override;

    Fruit* getFruit() const { return _fruit.get(); }

    void handle() override;

private:
    RefPtr<Fruit> _fruit;
};
