#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"

class Drop;

#include <string>

class PlayerLevelDataSource;

// A gift box bought for gold (commodity 7): one prize of the "GiftBoxFree" table is drawn by
// its rate and dropped. An item that the level being played (of `levels`, not owned; it outlives
// the event's handling) does not offer yet is drawn again.
class GiftBoxEvent : public Event_NS::Event {
public:
    static constexpr int kCommodityId = 7;
    // Redraws of locked items before the box gives nothing; the data makes this unreachable
    // unless every prize is a locked item.
    static constexpr int kMaxDraws = 100;

    static engine::RefPtr<GiftBoxEvent> create(PlayerLevelDataSource& levels);
    explicit GiftBoxEvent(PlayerLevelDataSource& levels) : _levels(levels) {}

    bool getIsConsumeSuccess() const { return _isConsumeSuccess; }
    const std::string& getGiftPicName() const { return _giftPicName; }
    // The drop text of the prize drawn, so the panel can say what it gave.
    const std::string& getGiftDrop() const { return _giftDrop; }
    void handle() override;

private:
    // True when the draw is settled (given, or nothing to give); false to draw again.
    bool drawOnce();
    bool isLockedItem(const Drop& drop) const;

    PlayerLevelDataSource& _levels;
    bool _isConsumeSuccess = false;
    std::string _giftPicName;
    std::string _giftDrop;
};
