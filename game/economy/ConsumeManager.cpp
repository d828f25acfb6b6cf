/*
 * Charges the player for a commodity and then grants its drop. consumeItem() turns an item type
 * into a commodity id, consume(id, count) works out the price, and consume(Money) checks the
 * balance and lets a PlayerMoneyChangeEvent take the sum. The grant comes last, so a refused
 * charge gives nothing.
 */
#include "game/economy/ConsumeManager.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/Log.h"
#include "game/core/Random.h"
#include "game/data/CommodityData.h"
#include "game/data/PlatformData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/Drop.h"
#include "game/economy/EconomyScreens.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerMoneyChangeEvent.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* TAG = "economy";
constexpr int kPlatformRowKey = 1;
// Item type minus this is the item's commodity.
constexpr int kItemCommodityOffset = 9998;
engine::SingletonRef<ConsumeManager> s_manager;

template <typename Record>
Record* record(const char* table, int key) {
    return dynamic_cast<Record*>(PrototypeDataManager::getInstance()->getDataEntity(table, key));
}

bool isPaidWithRealMoney(int commodityId) {
    auto* platform = record<PlatformData>("Platform", kPlatformRowKey);
    // The text "0" stands for an empty list: no commodity is sold for real money.
    if (!platform || platform->getGoldToRmb() == "0") {
        return false;
    }
    // Read as every data list is: a stray separator or a damaged piece costs that piece only,
    // never the whole list, so a commodity meant for money is not charged gold by accident.
    std::vector<int> ids;
    getIntListSeparateFromString(ids, platform->getGoldToRmb(), ",");
    return std::find(ids.begin(), ids.end(), commodityId) != ids.end();
}

void grantDrop(const CommodityData& commodity, int count) {
    if (commodity.getDrop() == "0") {
        return;
    }
    // The amount is scaled by the count before dropping: "1:10001:2" bought 3 times grants 6 items
    // in one drop.
    if (engine::RefPtr<Drop> drop = Drop::createDrop(commodity.getDrop())) {
        *drop *= static_cast<float>(count);
        drop->drop();
    }
}

} // namespace

ConsumeManager* ConsumeManager::getInstance() {
    return s_manager.getOrCreate([] { return new ConsumeManager; });
}

void ConsumeManager::destroyInstance() {
    s_manager.reset();
}

bool ConsumeManager::isMoneyEnongh(const Money& money) const {
    Player* player = Player::getInstance();
    // The currency is checked first, so a balance is only asked for when the player holds that
    // type. A balance equal to the price is enough.
    return player->hasMoneyType(money.getType()) &&
           player->getMoneyCountByType(money.getType()) >= money.getCount();
}

bool ConsumeManager::consume(const Money& money) {
    if (!isMoneyEnongh(money)) {
        (_screens ? *_screens : EconomyScreens::headless()).showNoEnoughGold();
        return false;
    }
    // The event carries a change, not a price: spending 100 is reported as -100.
    PlayerMoneyChangeEvent::create(-money)->happen();
    return true;
}

bool ConsumeManager::consume(int commodityId, int count) {
    // Decided before the record is looked up, so such a commodity needs no row in "Commodity".
    // True here means neither gold was taken nor a drop granted.
    if (isPaidWithRealMoney(commodityId)) {
        return true;
    }
    auto* commodity = record<CommodityData>("Commodity", commodityId);
    if (!commodity) {
        ORCHARD_LOGW(TAG, "no commodity %d", commodityId);
        return false;
    }
    Money price = Money(commodity->getPrice()) * static_cast<float>(count);
    // A negative price must stop here: consume(Money) negates the sum, so it would add gold. The
    // price is for the whole count, so 3 at 50 are charged as one 150 and are bought together or
    // not at all.
    if (count < 1 || !price.isValid() || price.getCount() < 0) {
        ORCHARD_LOGW(TAG, "commodity %d cannot be bought %d times at \"%s\"", commodityId, count,
                     commodity->getPrice().c_str());
        return false;
    }
    if (!consume(price)) {
        return false;
    }
    grantDrop(*commodity, count);
    return true;
}

bool ConsumeManager::consumeItem(Item::ItemType itemType, int count) {
    // Item 10001 becomes commodity 3, 10002 becomes 4 and 10003 becomes 5.
    return consume(itemType - kItemCommodityOffset, count);
}
