#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

class PlayerLevelDataSource;

// A level's record may rise: its star value and best score become the given ones where those
// are larger; they never fall. A star of 0 on a locked level unlocks it. The records are those
// of `levels` (not owned; it outlives the event's handling).
class PlayerLevelChangeEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PlayerLevelChangeEvent> create(PlayerLevelDataSource& levels, int levelId,
                                                         int star, int score);
    PlayerLevelChangeEvent(PlayerLevelDataSource& levels, int levelId, int star, int score)
        : _levels(levels), _levelId(levelId), _star(star), _score(score) {}

    int getLevelId() const { return _levelId; }
    int getStar() const { return _star; }
    int getScore() const { return _score; }
    void handle() override;

private:
    void reportUnlock() const;

    PlayerLevelDataSource& _levels;
    int _levelId;
    int _star;
    int _score;
};
