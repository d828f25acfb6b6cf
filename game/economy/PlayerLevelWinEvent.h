#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/economy/Drop.h"

#include <vector>

class PlayerLevelDataSource;

// A level was won with a score. A level won before pays the drop per win at once; the level
// record is then raised, and the player's total of stars is kept for the observers. The
// records are those of `levels` (not owned; it outlives the event's handling).
class PlayerLevelWinEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PlayerLevelWinEvent> create(PlayerLevelDataSource& levels, int levelId,
                                                      int score);
    PlayerLevelWinEvent(PlayerLevelDataSource& levels, int levelId, int score)
        : _levels(levels), _levelId(levelId), _score(score) {}

    int getLevelId() const { return _levelId; }
    int getScore() const { return _score; }
    int getTotalStar() const { return _totalStar; }
    const std::vector<engine::RefPtr<Drop>>& getLevelRewards() const { return _levelRewards; }
    void handle() override;

private:
    PlayerLevelDataSource& _levels;
    int _levelId;
    int _score;
    int _totalStar = 0;
    std::vector<engine::RefPtr<Drop>> _levelRewards;
};
