#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A bug reached a bug gate: the level target counts it, its grid is emptied and refilled at once,
// and the expulsion scores.
class BattleBugExpeledEvent : public Event_NS::Event {
public:
    static RefPtr<BattleBugExpeledEvent> create(Bug* bug);

    explicit BattleBugExpeledEvent(Bug* bug);
    ~BattleBugExpeledEvent() override;

    Bug* getBug() const { return _bug.get(); }

    void handle() override;

private:
    RefPtr<Bug> _bug;
};
