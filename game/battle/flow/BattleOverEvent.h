#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The battle ends; a win is reported to the player's level record with the final score.
class BattleOverEvent : public Event_NS::Event {
public:
    static RefPtr<BattleOverEvent> create(bool isWin);

    explicit BattleOverEvent(bool isWin);
    ~BattleOverEvent() override;

    bool getIsWin() const { return _isWin; }

    void handle() override;

private:
    bool _isWin = false;
};
