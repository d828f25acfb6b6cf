/*
 * Connects the shop's purchase events to their rewards. Installing puts one grant function into
 * each event class's handler slot; when called, it looks up the commodity by the event's key,
 * hands out the goods and then reports the sale to analytics. A key with no matching record grants
 * and reports nothing. The slots belong to the event classes, so an installation is global and
 * holds until the handlers are replaced or cleared.
 */
#include "game/economy/PurchaseGrants.h"

#include "engine/base/Log.h"
#include "game/core/ThirdManager.h"
#include "game/data/BuyDisposableData.h"
#include "game/data/BuyDisposableEvent.h"
#include "game/data/BuyGiftBoxData.h"
#include "game/data/BuyGiftBoxEvent.h"
#include "game/data/BuyGoldData.h"
#include "game/data/BuyGoldEvent.h"
#include "game/data/BuyOtherEvent.h"
#include "game/data/BuyOthersData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/Drop.h"
#include "game/economy/PlayerMoneyChangeEvent.h"

#include <string>

namespace {

constexpr const char* TAG = "economy";

// The cast also gives null when the row exists but is of another class, so callers need only one
// null test.
template <typename Record>
Record* shopRecord(const char* table, int key) {
    auto* record =
        dynamic_cast<Record*>(PrototypeDataManager::getInstance()->getDataEntity(table, key));
    if (!record) {
        ORCHARD_LOGW(TAG, "no %s commodity %d: nothing granted", table, key);
    }
    return record;
}

void dropAll(const std::string& dropText) {
    std::vector<engine::RefPtr<Drop>> drops;
    Drop::createDropsVector(dropText, drops);
    for (const auto& drop : drops) {
        drop->drop();
    }
}

// Each sale goes out twice: as a named event carrying the commodity id as text, and as a payment
// with its price.
void report(const char* eventId, const char* attribute, const PaymentCommodity& commodity) {
    std::string key = std::to_string(commodity.getCommodityId());
    ThirdManager::getInstance()->sendEvent(eventId, {{attribute, key}});
    ThirdManager::getInstance()->sendPayment(commodity.getCommodityPrice(), key);
}

void grantGold(BuyGoldEvent& event) {
    if (auto* gold = shopRecord<BuyGoldData>("BuyGold", event.getKeyId())) {
        // Paid through the money event, so the balance stops at INT_MAX instead of overflowing.
        PlayerMoneyChangeEvent::create(Money(Money::kGold, gold->getGold()))->happen();
        report("recharge", "用户付费", *gold);
    }
}

void grantGiftBox(BuyGiftBoxEvent& event) {
    if (auto* box = shopRecord<BuyGiftBoxData>("BuyGiftBox", event.getKeyId())) {
        dropAll(box->getDrop());
        report("giftbox", "超值宝箱", *box);
    }
}

void grantDisposable(BuyDisposableEvent& event) {
    if (auto* pack = shopRecord<BuyDisposableData>("BuyDisposable", event.getKeyId())) {
        dropAll(pack->getDrop());
        pack->setIsAlreadyBought(true);
        report("recharge", "用户付费", *pack);
    }
}

void grantOther(BuyOtherEvent& event) {
    auto* other = shopRecord<BuyOthersData>("BuyOthers", event.getKeyId());
    if (!other) {
        return;
    }
    // A row reading "0" has no drop to give, yet its sale is still reported below.
    if (other->getDrop() != "0") {
        if (engine::RefPtr<Drop> drop = Drop::createDrop(other->getDrop())) {
            drop->drop();
        }
    }
    report("recharge", "用户付费", *other);
}

} // namespace

void PurchaseGrants::install() {
    BuyGoldEvent::setHandler(&grantGold);
    BuyGiftBoxEvent::setHandler(&grantGiftBox);
    BuyDisposableEvent::setHandler(&grantDisposable);
    BuyOtherEvent::setHandler(&grantOther);
}

void PurchaseGrants::uninstall() {
    BuyGoldEvent::setHandler(nullptr);
    BuyGiftBoxEvent::setHandler(nullptr);
    BuyDisposableEvent::setHandler(nullptr);
    BuyOtherEvent::setHandler(nullptr);
}
