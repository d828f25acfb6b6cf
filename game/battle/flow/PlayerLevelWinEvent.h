#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A level was won with a score. Its handling records the stars and the score on the level
// (PlayerLevelChangeEvent) and keeps the player's total of stars after the win for the
// observers: the other levels open by it.
//
// Only the level side lives here until the player's state lands; the reward for winning a
// level again belongs to the player and is not granted yet.
class PlayerLevelWinEvent : public Event_NS::Event {
public:
    static RefPtr<PlayerLevelWinEvent> create(int levelId, int score);

    PlayerLevelWinEvent(int levelId, int score);
    ~PlayerLevelWinEvent() override;

    int getLevelId() const { return _levelId; }
    int getScore() const { return _score; }
    // The player's total of stars after this win (set by the handling).
    int getTotalStar() const { return _totalStar; }

    void handle() override;

private:
    int _levelId;
    int _score;
    int _totalStar = 0;
};
