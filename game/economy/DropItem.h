/*
 * Adds an item type to the base drop; the count stays in Drop, where operator*= can scale it.
 */
#pragma once

#include "game/economy/Drop.h"
#include "game/economy/Item.h"

// Grants a number of one battle item.
class DropItem : public Drop {
public:
    static engine::RefPtr<DropItem> create(Item::ItemType itemType, int count);
    DropItem(Item::ItemType itemType, int count) : Drop(kItem, count), _itemType(itemType) {}

    Item::ItemType getItemType() const { return _itemType; }
    void drop() override;

private:
    Item::ItemType _itemType;
};
