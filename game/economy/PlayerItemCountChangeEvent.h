#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/economy/Item.h"

// The stock of an item changes; it never goes below 0.
class PlayerItemCountChangeEvent : public Event_NS::Event {
public:
    static engine::RefPtr<PlayerItemCountChangeEvent> create(Item::ItemType itemType, int delta);
    PlayerItemCountChangeEvent(Item::ItemType itemType, int delta)
        : _itemType(itemType), _delta(delta) {}

    Item::ItemType getItemType() const { return _itemType; }
    int getDelta() const { return _delta; }
    // The count after the change (0 for an item the player does not have).
    int getRemainderCount() const { return _remainderCount; }
    void handle() override;

private:
    Item::ItemType _itemType;
    int _delta;
    int _remainderCount = 0;
};
