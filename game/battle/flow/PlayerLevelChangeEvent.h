#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A level's record improves: its stars and its best score are raised to the given values when
// those are larger, never lowered. A star value of 0 opens a locked level. The save follows.
class PlayerLevelChangeEvent : public Event_NS::Event {
public:
    static RefPtr<PlayerLevelChangeEvent> create(int levelId, int star, int score);

    PlayerLevelChangeEvent(int levelId, int star, int score);
    ~PlayerLevelChangeEvent() override;

    int getLevelId() const { return _levelId; }
    int getStar() const { return _star; }
    int getScore() const { return _score; }

    void handle() override;

private:
    int _levelId;
    int _star;
    int _score;
};
