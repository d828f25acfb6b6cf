/*
 * Declares a report holding one float, the time left when the event was made; a later change of
 * the clock needs a new event.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The seconds left on a time-limited level.
class BattleRemainderTimeChangeEvent : public Event_NS::Event {
public:
    static RefPtr<BattleRemainderTimeChangeEvent> create(float remainderTime);

    explicit BattleRemainderTimeChangeEvent(float remainderTime);
    ~BattleRemainderTimeChangeEvent() override;

    float getRemainderTime() const { return _remainderTime; }

    void handle() override;

private:
    float _remainderTime = 0.0f;
};
