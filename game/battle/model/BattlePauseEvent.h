/*
 * Declares an event whose flag is set at construction, true for a pause and false for a resume,
 * with no setter.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The battle is paused or resumed.
class BattlePauseEvent : public Event_NS::Event {
public:
    static RefPtr<BattlePauseEvent> create(bool isPause);

    explicit BattlePauseEvent(bool isPause);
    ~BattlePauseEvent() override;

    bool getIsPause() const { return _isPause; }

    void handle() override;

private:
    bool _isPause = false;
};
