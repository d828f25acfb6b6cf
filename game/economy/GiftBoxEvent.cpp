/*
 * Sells one gift box: handle() charges the commodity, then calls drawOnce() until a draw is
 * settled or kMaxDraws is reached. Each draw picks a row of "GiftBoxFree" by its rate and drops
 * its prize, unless the prize is an item the player has not unlocked yet.
 */
#include "game/economy/GiftBoxEvent.h"

#include "engine/base/Log.h"
#include "game/data/GiftBoxFreeData.h"
#include "game/data/ItemData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/Drop.h"
#include "game/economy/DropItem.h"
#include "game/economy/PlayerLevelDataSource.h"
#include "game/economy/PrototypeRows.h"
#include "game/economy/RateDraw.h"

namespace {

constexpr const char* TAG = "economy";

} // namespace

engine::RefPtr<GiftBoxEvent> GiftBoxEvent::create(PlayerLevelDataSource& levels) {
    return engine::makeAutoreleased<GiftBoxEvent>(levels);
}

bool GiftBoxEvent::isLockedItem(const Drop& drop) const {
    auto* item = dynamic_cast<const DropItem*>(&drop);
    if (!item) {
        return false;
    }
    auto* record = dynamic_cast<ItemData*>(
        PrototypeDataManager::getInstance()->getDataEntity("Item", item->getItemType()));
    // An item unlocking at level 12 is locked while the current level is 11 and open from 12 on.
    // An item without a record counts as unlocked.
    return record && record->getUnlockLevelId() > _levels.getCurrentLevelId();
}

void GiftBoxEvent::handle() {
    // Charged once, ahead of the loop, so redraws cost the player nothing.
    _isConsumeSuccess = ConsumeManager::getInstance()->consume(kCommodityId, 1);
    if (!_isConsumeSuccess) {
        return;
    }
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (drawOnce()) {
            return;
        }
    }
    ORCHARD_LOGW(TAG, "every prize drawn for the gift box is locked: nothing given");
}

bool GiftBoxEvent::drawOnce() {
    auto prizes = prototypeRowsInKeyOrder<GiftBoxFreeData>("GiftBoxFree");
    std::vector<int> rates;
    for (const auto& prize : prizes) {
        rates.push_back(prize->getRate());
    }
    int chosen = pickByRate(rates, rollPercent());
    // A negative index means no row was picked. True tells handle() to stop drawing, not that a
    // prize was given.
    if (chosen < 0) {
        return true;
    }
    GiftBoxFreeData& prize = *prizes[chosen];
    _giftPicName = prize.getPicName();
    _giftDrop = prize.getDrop();
    engine::RefPtr<Drop> drop = Drop::createDrop(prize.getDrop());
    if (drop && isLockedItem(*drop)) {
        return false;
    }
    if (drop) {
        drop->drop();
    }
    return true;
}
