/*
 * Checks the typed records that rows are turned into: which class belongs to which table, how
 * cells convert to int, float and text, and which column each getter reads. Rows reach the records
 * either directly through createDataByTableName or through a full load by the manager. The shop
 * records are also followed one step further, where a purchase creates an event of the record's
 * own class and hands it to the handler registered for that class. Handlers and the manager are
 * shared by the process, so the tests that set them up also clear them.
 */
#include "game/data/ActivityData.h"
#include "game/data/BlockData.h"
#include "game/data/BuyDisposableData.h"
#include "game/data/BuyDisposableEvent.h"
#include "game/data/BuyGiftBoxData.h"
#include "game/data/BuyGiftBoxEvent.h"
#include "game/data/BuyGoldData.h"
#include "game/data/BuyGoldEvent.h"
#include "game/data/BuyOtherEvent.h"
#include "game/data/BuyOthersData.h"
#include "game/data/CommodityData.h"
#include "game/data/Conditional.h"
#include "game/data/GiftBoxFreeData.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/data/MapElementData.h"
#include "game/data/PlatformData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/TutorialData.h"
#include "game/data/TutorialListData.h"
#include "support/TestSupport.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using engine::Variant;
using engine::VariantMap;

// Builds a record and returns it as R, or null if the table has no class or a different one. The
// static reference keeps the record alive, and there is one per type R: the pointer stays valid
// until the next call with the same R, while records of different types can be used side by side.
template <typename R>
R* recordOf(const std::string& table, const VariantMap& row) {
    static engine::RefPtr<PrototypeData> keep;
    keep = PrototypeData::createDataByTableName(table, row);
    return dynamic_cast<R*>(keep.get());
}

TEST(PrototypeRecordsTest, ClassMapNamesTheFourteenTables) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : PrototypeData::initPrototypeDataClassMap()) {
        names.push_back(name);
    }
    // Vector comparison also checks the order, which is alphabetical, so a new table has to be
    // added at its sorted place in this list.
    EXPECT_EQ(names, (std::vector<std::string>{"Activity", "Block", "BuyDisposable", "BuyGiftBox",
                                               "BuyGold", "BuyOthers", "Commodity", "GiftBoxFree",
                                               "Item", "Level", "MapElement", "Platform",
                                               "Tutorial", "TutorialList"}));
    // Constant has no record class, so creation gives null and not an empty record.
    EXPECT_EQ(PrototypeData::createDataByTableName("Constant", {}), nullptr);
}

TEST(PrototypeRecordsTest, CellConversions) {
    // Text is read as a leading number: "12:5" gives 12, " 7" gives 7 and "abc" gives 0. Fractions
    // are cut towards zero, so -2.9 becomes -2 and not -3. Values too large for an int, as text or
    // as a number, stop at INT_MAX and do not wrap around.
    const std::pair<Variant, int> ints[] = {
        {Variant("10001"), 10001}, {Variant("12:5"), 12}, {Variant("abc"), 0},
        {Variant(2.9), 2},         {Variant(-2.9), -2},   {Variant(1e20), INT_MAX},
        {Variant(-1), -1},         {Variant(" 7"), 7},    {Variant("99999999999"), INT_MAX},
    };
    for (const auto& [cell, expected] : ints) {
        EXPECT_EQ(cellToInt(cell), expected) << cell.getDescription();
    }
    // Numbers become their short decimal form: 0.1 gives "0.1" without trailing zeros or rounding
    // noise.
    const std::pair<Variant, std::string> texts[] = {
        {Variant(7), "7"},   {Variant(2.5), "2.5"}, {Variant(0.1), "0.1"},
        {Variant("x"), "x"}, {Variant(-1), "-1"},
    };
    for (const auto& [cell, expected] : texts) {
        EXPECT_EQ(cellToText(cell), expected) << cell.getDescription();
    }
    EXPECT_FLOAT_EQ(cellToFloat(Variant("2.5")), 2.5f);
    EXPECT_FLOAT_EQ(cellToFloat(Variant(3)), 3.0f);
}

TEST(PrototypeRecordsTest, MissingColumnsKeepDefaultsAndTextKeysConvert) {
    // The row holds only two of the columns. Absent ones leave the field at "" or 0, unlike a
    // column that is present but unreadable, which arrives as -1. The key is given as text and
    // must still end up as the number 10001.
    auto* level = recordOf<LevelData>(
        "Level", {{"keyId", Variant("10001")}, {"starScore", Variant("1000,2000,3000")}});
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getKeyId(), 10001);
    EXPECT_EQ(level->getStarScore(), "1000,2000,3000");
    EXPECT_EQ(level->getRefreshList(), "");
    EXPECT_EQ(level->getLevelType(), 0);
}

TEST(PrototypeRecordsTest, RmbIsAFloatOnlyForDisposablePacks) {
    // The same row feeds two tables, so the different results come from the record classes alone.
    VariantMap row = {{"keyId", Variant(3012)},
                      {"rmb", Variant(2.5)},
                      {"platform", Variant(1)},
                      {"code", Variant("30000001")}};
    auto* pack = recordOf<BuyDisposableData>("BuyDisposable", row);
    ASSERT_NE(pack, nullptr);
    EXPECT_FLOAT_EQ(pack->getRmb(), 2.5f);
    EXPECT_FLOAT_EQ(pack->getCommodityPrice(), 2.5f);
    auto* gold = recordOf<BuyGoldData>("BuyGold", row);
    ASSERT_NE(gold, nullptr);
    // The int field cuts 2.5 to 2, and the price is taken from that field, so the fraction is lost
    // there as well.
    EXPECT_EQ(gold->getRmb(), 2);
    EXPECT_FLOAT_EQ(gold->getCommodityPrice(), 2.0f);
    EXPECT_EQ(gold->getCommodityId(), 3012);
    EXPECT_EQ(gold->getCommodityPlatform(), 1);
    EXPECT_EQ(gold->getCommodityCode(), "30000001");
}

// Every column name is part of the file format: each getter must read its own column.
TEST(PrototypeRecordsTest, EveryGetterReadsItsColumn) {
    // Within a row the cells checked below all differ, so a getter that reads a neighbouring
    // column gives a wrong value and fails. When a column is added to a table, give it a value
    // that the row does not use yet.
    PrototypeDataManager::getInstance()->loadFromJsonString(R"({
      "Level": {"columnNames": ["keyId", "starScore", "levelType", "unlockStar", "targetList",
                                "targetType", "levelLimit", "refreshList"],
                "10001": [10001, "1,2,3", 4, 5, "t", 6, "l", "r"]},
      "Block": {"columnNames": ["keyId", "description", "score", "removeType"],
                "2110": [2110, "vine", 7, 8]},
      "MapElement": {"columnNames": ["keyId", "elementId", "description"],
                     "10003": [10003, "1100", "red"]},
      "Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
               "10001": [10001, "1:50", 10003, "P"]},
      "Commodity": {"columnNames": ["keyId", "price", "drop", "description"],
                    "1": [1, "1:20", "3:5", "d"]},
      "GiftBoxFree": {"columnNames": ["keyId", "rate", "drop", "description", "picName"],
                      "1": [1, 30, "2:1:10", "d", "p.png"]},
      "Activity": {"columnNames": ["keyId", "count", "param", "description", "drop", "repeat"],
                   "1": [1, 3, "1,1", "d", "3:2", 1]},
      "Tutorial": {"columnNames": ["keyId", "param", "type"], "1": [1, "{}", 2]},
      "TutorialList": {"columnNames": ["keyId", "tutorialList"], "1": [1, "1,2"]},
      "Platform": {"columnNames": ["keyId", "share", "scoreWall", "mistake", "goldToRmb",
                   "payment", "name", "warlords", "ad", "account", "displayName", "statistics"],
                   "1": [1, "s", "w", 2, "4013", 3, "n", 4, 5, 6, "D", 7]},
      "BuyGold": {"columnNames": ["keyId", "platform", "rmb", "name", "gold", "code"],
                  "1011": [1011, 1, 6, "g", 60, "c1"]},
      "BuyGiftBox": {"columnNames": ["keyId", "platform", "rate", "rmb", "drop", "name", "code",
                     "picName"], "2001": [2001, 1, 40, 4, "1:10001:2", "b", "c2", "g.png"]},
      "BuyOthers": {"columnNames": ["keyId", "platform", "rmb", "drop", "name", "code"],
                    "4013": [4013, 1, 2, "3:10", "o", "c3"]},
      "BuyDisposable": {"columnNames": ["keyId", "platform", "param", "rmb", "drop", "name",
                        "code"], "3012": [3012, 1, "1,3012", 0.1, "2:1:200", "pack", "c4"]}
    })");
    auto* m = PrototypeDataManager::getInstance();
    // The records stay with the manager. The pointers obtained here are used only until the
    // instance is destroyed at the end of the test.
    auto get = [m](const char* table, int key) { return m->getDataEntity(table, key); };

    // The cast gives null both for a missing row and for a record of another class, and the
    // assertion after it stops the test before the pointer is used. The blocks below follow the
    // same pattern.
    auto* level = dynamic_cast<LevelData*>(get("Level", 10001));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getStarScore(), "1,2,3");
    EXPECT_EQ(level->getLevelType(), 4);
    EXPECT_EQ(level->getUnlockStar(), 5);
    EXPECT_EQ(level->getTargetList(), "t");
    EXPECT_EQ(level->getTargetType(), 6);
    EXPECT_EQ(level->getLevelLimit(), "l");
    EXPECT_EQ(level->getRefreshList(), "r");

    auto* block = dynamic_cast<BlockData*>(get("Block", 2110));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getDescription(), "vine");
    EXPECT_EQ(block->getScore(), 7);
    EXPECT_EQ(block->getRemoveType(), 8);

    auto* element = dynamic_cast<MapElementData*>(get("MapElement", 10003));
    ASSERT_NE(element, nullptr);
    // This id consists of digits but is kept as text, while keyId and other number columns become
    // int.
    EXPECT_EQ(element->getElementId(), "1100");
    EXPECT_EQ(element->getDescription(), "red");

    auto* item = dynamic_cast<ItemData*>(get("Item", 10001));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getPrice(), "1:50");
    // Refers to a level by number; the loader does not demand that such a row exists, and here
    // Level has no row 10003.
    EXPECT_EQ(item->getUnlockLevelId(), 10003);
    EXPECT_EQ(item->getNameChs(), "P");

    auto* commodity = dynamic_cast<CommodityData*>(get("Commodity", 1));
    ASSERT_NE(commodity, nullptr);
    EXPECT_EQ(commodity->getPrice(), "1:20");
    EXPECT_EQ(commodity->getDrop(), "3:5");
    EXPECT_EQ(commodity->getDescription(), "d");

    auto* gift = dynamic_cast<GiftBoxFreeData*>(get("GiftBoxFree", 1));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getRate(), 30);
    EXPECT_EQ(gift->getDrop(), "2:1:10");
    EXPECT_EQ(gift->getDescription(), "d");
    EXPECT_EQ(gift->getPicName(), "p.png");

    auto* activity = dynamic_cast<ActivityData*>(get("Activity", 1));
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->getCount(), 3);
    EXPECT_EQ(activity->getParam(), "1,1");
    EXPECT_EQ(activity->getDescription(), "d");
    // Drop columns are carried as raw text, and no record here splits them into their parts.
    EXPECT_EQ(activity->getDrop(), "3:2");
    EXPECT_EQ(activity->getRepeat(), 1);

    auto* tutorial = dynamic_cast<TutorialData*>(get("Tutorial", 1));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->getParam(), "{}");
    EXPECT_EQ(tutorial->getType(), 2);
    auto* lesson = dynamic_cast<TutorialListData*>(get("TutorialList", 1));
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->getTutorialList(), "1,2");

    auto* platform = dynamic_cast<PlatformData*>(get("Platform", 1));
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->getShare(), "s");
    EXPECT_EQ(platform->getScoreWall(), "w");
    EXPECT_EQ(platform->getMistake(), 2);
    // Also text, although it looks like a number; a numeric getter would change the type that
    // callers see.
    EXPECT_EQ(platform->getGoldToRmb(), "4013");
    EXPECT_EQ(platform->getPayment(), 3);
    EXPECT_EQ(platform->getName(), "n");
    EXPECT_EQ(platform->getWarlords(), 4);
    EXPECT_EQ(platform->getAd(), 5);
    EXPECT_EQ(platform->getAccount(), 6);
    EXPECT_EQ(platform->getDisplayName(), "D");
    EXPECT_EQ(platform->getStatistics(), 7);

    auto* gold = dynamic_cast<BuyGoldData*>(get("BuyGold", 1011));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getPlatform(), 1);
    // An int here and in the next two tables, but a float in BuyDisposable, which is why that
    // check alone uses a float comparison.
    EXPECT_EQ(gold->getRmb(), 6);
    EXPECT_EQ(gold->getName(), "g");
    EXPECT_EQ(gold->getGold(), 60);
    EXPECT_EQ(gold->getCode(), "c1");

    auto* box = dynamic_cast<BuyGiftBoxData*>(get("BuyGiftBox", 2001));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPlatform(), 1);
    EXPECT_EQ(box->getRate(), 40);
    EXPECT_EQ(box->getRmb(), 4);
    EXPECT_EQ(box->getDrop(), "1:10001:2");
    EXPECT_EQ(box->getName(), "b");
    EXPECT_EQ(box->getCode(), "c2");
    EXPECT_EQ(box->getPicName(), "g.png");

    auto* other = dynamic_cast<BuyOthersData*>(get("BuyOthers", 4013));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getPlatform(), 1);
    EXPECT_EQ(other->getRmb(), 2);
    EXPECT_EQ(other->getDrop(), "3:10");
    EXPECT_EQ(other->getName(), "o");
    EXPECT_EQ(other->getCode(), "c3");

    auto* pack = dynamic_cast<BuyDisposableData*>(get("BuyDisposable", 3012));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->getPlatform(), 1);
    EXPECT_EQ(pack->getParam(), "1,3012");
    // 0.1 arrives as a double and is stored as a float, so it is compared with 0.1f and with a
    // small tolerance.
    EXPECT_FLOAT_EQ(pack->getRmb(), 0.1f);
    EXPECT_EQ(pack->getDrop(), "2:1:200");
    EXPECT_EQ(pack->getName(), "pack");
    EXPECT_EQ(pack->getCode(), "c4");
    // These tests have no fixture that cleans up, and tables left behind would block later loads
    // of the same names.
    PrototypeDataManager::destoryInstance();
}

// Matches by plain text equality, so the test alone decides whether a pack's param is met.
class ParamConditional : public Conditional {
public:
    explicit ParamConditional(std::string param) : _param(std::move(param)) {}
    bool isTypeEqual(const std::string& param) const override { return param == _param; }

private:
    std::string _param;
};

TEST(PrototypeRecordsTest, DisposablePackJudgesByItsParamAndRemembersPurchase) {
    auto* pack = recordOf<BuyDisposableData>("BuyDisposable", {{"param", Variant("1,3012")}});
    ASSERT_NE(pack, nullptr);
    auto matching = engine::makeRef<ParamConditional>("1,3012");
    auto other = engine::makeRef<ParamConditional>("1,1");
    // The pack passes its own param to isTypeEqual and returns the answer: "1,3012" fits the first
    // condition and not the second.
    EXPECT_TRUE(pack->judge(matching.get()));
    EXPECT_FALSE(pack->judge(other.get()));
    // Having no condition to ask counts as not met and must not crash.
    EXPECT_FALSE(pack->judge(nullptr));
    // The flag does not come from a column: it starts as false and changes through the setter.
    EXPECT_FALSE(pack->getIsAlreadyBought());
    pack->setIsAlreadyBought(true);
    EXPECT_TRUE(pack->getIsAlreadyBought());
}

// Registers a handler for event class E and clears it at the end of the scope. The handler keeps a
// reference to seen, so it must not stay registered once that vector is gone. The destructor sets
// null and does not bring back an earlier handler, so scopes for the same event cannot be nested.
template <typename E>
struct HandlerScope {
    explicit HandlerScope(std::vector<std::string>& seen) {
        E::setHandler([&seen](E& e) {
            // Storing the class's event name with the key shows both that the right event was sent
            // and that it carries the right record.
            seen.push_back(std::string(E::kEventName) + ":" + std::to_string(e.getKeyId()));
        });
    }
    ~HandlerScope() { E::setHandler(nullptr); }
};

TEST(PrototypeRecordsTest, ShopRecordsSendTheirOwnBuyEventWithTheirKey) {
    engine::PoolScope pool;
    // Declared before the scopes on purpose: locals are destroyed in reverse order, so all four
    // handlers are cleared before the vector goes away.
    std::vector<std::string> seen;
    HandlerScope<BuyGoldEvent> a(seen);
    HandlerScope<BuyGiftBoxEvent> b(seen);
    HandlerScope<BuyOtherEvent> c(seen);
    HandlerScope<BuyDisposableEvent> d(seen);
    const std::pair<const char*, int> records[] = {
        {"BuyGold", 1011}, {"BuyGiftBox", 2001}, {"BuyOthers", 4013}, {"BuyDisposable", 3012}};
    for (const auto& [table, key] : records) {
        // Only keyId is given, which is enough because the handlers look at nothing else. The
        // reference keeps the record alive until the end of this round.
        auto record = PrototypeData::createDataByTableName(table, {{"keyId", Variant(key)}});
        // The purchase goes through the common base class, so each record has to choose its own
        // event without the caller knowing the table.
        auto* commodity = dynamic_cast<PaymentCommodity*>(record.get());
        ASSERT_NE(commodity, nullptr) << table;
        commodity->sendCommodityBuyEvent();
    }
    // No frame has run since the calls, so this also requires the handlers to be called directly
    // and in the order of the purchases.
    EXPECT_EQ(seen, (std::vector<std::string>{"BuyGoldEvent:1011", "BuyGiftBoxEvent:2001",
                                              "BuyOtherEvent:4013", "BuyDisposableEvent:3012"}));
}

TEST(PrototypeRecordsTest, BuyEventWithoutAHandlerSaysSo) {
    engine::PoolScope pool;
    testing_support::LogCapture log;
    // Precondition: a handler left registered by another test would take the event and no message
    // would be logged.
    ASSERT_FALSE(BuyGoldEvent::hasHandler());
    // Without a handler, happen() must return normally and leave a message with the event name and
    // the key, so a lost purchase can be traced in the log.
    BuyGoldEvent::create(1012)->happen();
    EXPECT_TRUE(log.contains("data", "BuyGoldEvent for commodity 1012 has no handler"));
}

} // namespace
