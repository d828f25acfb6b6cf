/*
 * Adds a signed amount to an item's stock, held inside the int range; an unknown item is logged
 * and left alone.
 */
#include "game/economy/PlayerItemCountChangeEvent.h"

#include "engine/base/Log.h"
#include "game/economy/Player.h"
#include "game/economy/SaturatingInt.h"

engine::RefPtr<PlayerItemCountChangeEvent>
PlayerItemCountChangeEvent::create(Item::ItemType itemType, int delta) {
    return engine::makeAutoreleased<PlayerItemCountChangeEvent>(itemType, delta);
}

void PlayerItemCountChangeEvent::handle() {
    Item* item = Player::getInstance()->getItemByItemType(_itemType);
    if (!item) {
        ORCHARD_LOGW("economy", "no item of type %d: count change of %d ignored", _itemType,
                     _delta);
        return;
    }
    item->setCount(saturatingAdd(item->getCount(), _delta));
    // Read back from the item, so observers get the count as stored, not the raw sum.
    _remainderCount = item->getCount();
}
