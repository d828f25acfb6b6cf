#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/economy/Drop.h"

#include <vector>

// A level was won with a score. A level won before pays the drop per win at once; the level
// record is then raised, and the player's total of stars is kept for the observers.
class PlayerLevelWinEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PlayerLevelWinEvent> create(int levelId, int score);
    PlayerLevelWinEvent(int levelId, int score) : _levelId(levelId), _score(score) {}

    int getLevelId() const { return _levelId; }
    int getScore() const { return _score; }
    int getTotalStar() const { return _totalStar; }
    const std::vector<engine::RefPtr<Drop>>& getLevelRewards() const { return _levelRewards; }
    void handle() override;

private:
    int _levelId;
    int _score;
    int _totalStar = 0;
    std::vector<engine::RefPtr<Drop>> _levelRewards;
};
