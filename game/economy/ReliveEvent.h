#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

class PlayerLevelDataSource;

// A second chance bought for gold (commodity 6): the running level's limit gets more moves or
// time, through `levels` (not owned; it outlives the event's handling). The battle process
// observes it.
class ReliveEvent : public Event_NS::Event {
public:
    static constexpr int kCommodityId = 6;
    // The level's limit type (moves or time) as the battle names it.
    using LevelLimitType = int;

    static engine::RefPtr<ReliveEvent> create(PlayerLevelDataSource& levels, LevelLimitType type);
    ReliveEvent(PlayerLevelDataSource& levels, LevelLimitType type)
        : _levels(levels), _type(type) {}

    LevelLimitType getType() const { return _type; }
    bool getIsComsumeSuccess() const { return _isComsumeSuccess; }
    void handle() override;

private:
    PlayerLevelDataSource& _levels;
    LevelLimitType _type;
    bool _isComsumeSuccess = false;
};
