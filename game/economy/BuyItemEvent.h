#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/economy/Item.h"

// An item bought for gold (commodities 3, 4, 5 for the items 10001, 10002, 10003). The buy
// count is what analytics is told; the items come from the commodity's drop.
class BuyItemEvent : public Event_NS::Event {
public:
    static engine::RefPtr<BuyItemEvent> create(Item::ItemType itemType, int buyCount);
    BuyItemEvent(Item::ItemType itemType, int buyCount)
        : _itemType(itemType), _buyCount(buyCount) {}

    Item::ItemType getItemType() const { return _itemType; }
    int getBuyCount() const { return _buyCount; }
    bool getIsComsumeSuccess() const { return _isComsumeSuccess; }
    void handle() override;

private:
    void report() const;

    Item::ItemType _itemType;
    int _buyCount;
    bool _isComsumeSuccess = false;
};
