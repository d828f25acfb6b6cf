/*
 * Gives the item by raising a PlayerItemCountChangeEvent with its type and current count.
 */
#include "game/economy/DropItem.h"

#include "game/economy/PlayerItemCountChangeEvent.h"

engine::RefPtr<DropItem> DropItem::create(Item::ItemType itemType, int count) {
    return engine::makeAutoreleased<DropItem>(itemType, count);
}

void DropItem::drop() {
    PlayerItemCountChangeEvent::create(_itemType, getCount())->happen();
}
