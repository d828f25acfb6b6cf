/*
 * Checks the contents of the shipped data file: the fixture loads it through the game's own
 * loader, and the tests look rows up by table and key. They cover links between tables, such as
 * items to levels or lessons to steps, number lists kept as text, and rates that must add up
 * exactly. A failure after a data edit means that a row is missing or breaks one of these rules.
 */
#include "engine/io/FileUtils.h"
#include "game/core/Random.h"
#include "game/data/BlockData.h"
#include "game/data/BuyGiftBoxData.h"
#include "game/data/CommodityData.h"
#include "game/data/GiftBoxFreeData.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/data/MapElementData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/TutorialListData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The data file that ships, read the way the game reads it.
class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The search path is relative to this root, so the file is looked up as
        // publish/data/Prototype.data below the source folder.
        engine::FileUtils::getInstance()->setResourceRoot(testing_support::sourceDir());
        engine::FileUtils::getInstance()->setSearchPaths({"publish"});
        data()->initDataMap("data/Prototype.data");
    }
    void TearDown() override { PrototypeDataManager::destoryInstance(); }

    PrototypeDataManager* data() { return PrototypeDataManager::getInstance(); }
    template <typename R>
    R* row(const char* table, int key) {
        // Null means that the row is missing or that its type is not R. Tests check for it where
        // the key is written by hand.
        return dynamic_cast<R*>(data()->getDataEntity(table, key));
    }
    std::vector<int> ints(const std::string& text, const char* separator = ",") {
        std::vector<int> values;
        // With ":" as separator, a price such as "1:50" becomes {1, 50}.
        getIntListSeparateFromString(values, text, separator);
        return values;
    }
};

TEST_F(ShippedDataTest, EveryTableHasRows) {
    for (const auto& [table, entry] : PrototypeData::initPrototypeDataClassMap()) {
        EXPECT_GT(data()->getDataEntityCountInTable(table), 0) << table;
    }
    EXPECT_NE(data()->getDataEntity("Platform", 1), nullptr);
}

TEST_F(ShippedDataTest, LevelsHaveRisingStarScoresAndOpenInOrder) {
    int previousUnlock = 0;
    for (int id = 10001; id <= 10005; ++id) {
        auto* level = row<LevelData>("Level", id);
        ASSERT_NE(level, nullptr) << id;
        std::vector<int> stars = ints(level->getStarScore());
        // This has to stop the test, as the next line reads three elements.
        ASSERT_EQ(stars.size(), 3u) << id;
        EXPECT_TRUE(0 < stars[0] && stars[0] < stars[1] && stars[1] < stars[2]) << id;
        EXPECT_GE(level->getUnlockStar(), previousUnlock) << id;
        // Three stars for each earlier level are the most that may be asked: 6 for level 10003 and
        // 0 for 10001. Each level can thus be opened from the ones before it.
        EXPECT_LE(level->getUnlockStar(), 3 * (id - 10001)) << id;
        previousUnlock = level->getUnlockStar();
        std::vector<int> limit = ints(level->getLevelLimit());
        // A limit is either the single number 2 or a pair whose second number is positive.
        EXPECT_TRUE(limit == std::vector<int>{2} || (limit.size() == 2 && limit[1] > 0)) << id;
        EXPECT_FALSE(level->getRefreshList().empty()) << id;
    }
    EXPECT_EQ(row<LevelData>("Level", 10001)->getUnlockStar(), 0);
}

TEST_F(ShippedDataTest, ItemsCostGoldAndUnlockOnExistingLevels) {
    for (int id : {10001, 10002, 10003}) {
        auto* item = row<ItemData>("Item", id);
        ASSERT_NE(item, nullptr) << id;
        std::vector<int> price = ints(item->getPrice(), ":");
        ASSERT_EQ(price.size(), 2u) << id;
        EXPECT_EQ(price[0], 1) << id;
        EXPECT_GT(price[1], 0) << id;
        EXPECT_NE(data()->getDataEntity("Level", item->getUnlockLevelId()), nullptr) << id;
    }
}

TEST_F(ShippedDataTest, EveryBlockKindHasARecordAndEveryElementKindATile) {
    const int blocks[] = {2110, 2120, 2130, 2131, 2132, 2133, 2140, 2210, 2211, 2212, 2213, 2220};
    for (int id : blocks) {
        auto* block = row<BlockData>("Block", id);
        ASSERT_NE(block, nullptr) << id;
        EXPECT_TRUE(block->getRemoveType() >= 1 && block->getRemoveType() <= 3) << id;
    }
    std::set<int> placed;
    for (int key : data()->getAllDataEntityKeyIdsInTable("MapElement")) {
        for (int id : ints(row<MapElementData>("MapElement", key)->getElementId())) {
            placed.insert(id);
            // Integer division picks the ids from 2000 to 2999: 2133 gives 2 and needs a Block
            // row, while 3100 gives 3 and -1 gives 0.
            if (id / 1000 == 2) {
                EXPECT_NE(data()->getDataEntity("Block", id), nullptr) << "tile " << key;
            }
        }
    }
    // Each of these must stand on at least one tile. -1 is looked for like the other ids.
    const int kinds[] = {3100, 3200, 4100, 4200, 4300, 1100, 1105, 1113, 1124, 1130,
                         1140, 1200, -1,   2110, 2120, 2133, 2140, 2213, 2220};
    for (int id : kinds) {
        EXPECT_TRUE(placed.count(id)) << id;
    }
}

TEST_F(ShippedDataTest, ShopKeysUsedByTheGameExist) {
    // Commodity rows must also have the right type; the tables below are checked for the key
    // alone.
    for (int id : {1, 3, 4, 5, 6, 7}) {
        EXPECT_NE(row<CommodityData>("Commodity", id), nullptr) << id;
    }
    for (int id : {1011, 1012, 1013, 1014}) {
        EXPECT_NE(data()->getDataEntity("BuyGold", id), nullptr) << id;
    }
    for (int id : {4011, 4012, 4013, 4014, 4015, 4016}) {
        EXPECT_NE(data()->getDataEntity("BuyOthers", id), nullptr) << id;
    }
    EXPECT_NE(data()->getDataEntity("BuyDisposable", 3012), nullptr);
}

// Draws take a number from 0 to 99 and walk the rates: they must cover all of it.
TEST_F(ShippedDataTest, GiftBoxRatesCoverEveryDraw) {
    int free = 0;
    for (int key : data()->getAllDataEntityKeyIdsInTable("GiftBoxFree")) {
        free += row<GiftBoxFreeData>("GiftBoxFree", key)->getRate();
    }
    // A draw has 100 outcomes. With a sum of 95, the draws 95 to 99 would match no row; with a sum
    // above 100, the end of the walk could not be reached.
    EXPECT_EQ(free, 100);
    int paid = 0;
    for (int key : data()->getAllDataEntityKeyIdsInTable("BuyGiftBox")) {
        auto* box = row<BuyGiftBoxData>("BuyGiftBox", key);
        // Only rows of platform 1 count towards the sum, while the key limit below holds for rows
        // of any platform.
        paid += box->getPlatform() == 1 ? box->getRate() : 0;
        EXPECT_LT(key, 3001) << "keys from 3001 on share one picture slot";
    }
    EXPECT_EQ(paid, 100);
}

TEST_F(ShippedDataTest, LessonsNameExistingSteps) {
    for (int key : data()->getAllDataEntityKeyIdsInTable("TutorialList")) {
        // A key is the level id with one digit appended: 100011 / 10 gives level 10001.
        EXPECT_NE(data()->getDataEntity("Level", key / 10), nullptr) << key;
        for (int step : ints(row<TutorialListData>("TutorialList", key)->getTutorialList())) {
            EXPECT_NE(data()->getDataEntity("Tutorial", step), nullptr) << key << ":" << step;
        }
    }
}

} // namespace
