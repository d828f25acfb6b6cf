/*
 * Checks the shipped tutorial tables against the rest of the shipped data, without running a
 * lesson. The first test walks from each lesson to its level and its steps, and holds the names,
 * items and grids in the step parameters against the sets below and the loaded board. The second
 * goes the other way, from levels and items to the lessons they must have. Both rely on the key
 * rule that a lesson id is the level id followed by one digit, 1 for the map and 2 for the battle.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "game/battle/flow/Level.h"
#include "game/battle/model/Grid.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"
#include "game/core/Random.h"
#include "game/data/ItemData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/TutorialData.h"
#include "game/data/TutorialListData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <set>

namespace {

// The names the panels register their widgets under.
const std::set<std::string> kWidgets = {"levelselect_position_levelbutton1",
                                        "main_start",
                                        "fight_steppanel_backimage",
                                        "fight_limitpanel_time_image_57",
                                        "tools_node_pineapple",
                                        "tools_node_scoop",
                                        "tools_node_hand"};
const std::set<int> kItems = {10001, 10002, 10003};
// Parameters that hold a single cell as "x,y" text. Lists of cells come under "grids" and are read
// separately, so a new single-cell key must be added here to be checked.
const char* const kGridKeys[] = {"fromGrid", "toGrid", "grid", "grid1", "grid2"};

class ShippedLessonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* files = engine::FileUtils::getInstance();
        files->setResourceRoot(testing_support::sourceDir());
        files->setSearchPaths({"publish"});
        PrototypeDataManager::getInstance()->initDataMap("data/Prototype.data");
    }
    // The data, constants and event center are singletons, so they are destroyed for the next test
    // to start from a fresh load.
    void TearDown() override {
        PrototypeDataManager::destoryInstance();
        Constant::destroyInstance();
        Event_NS::EventCenter::destoryInstance();
        testing_support::resetEngine();
    }
    // Sorted so that lessons are visited, and failures listed, in ascending order of key.
    static std::vector<int> keys(const char* table) {
        std::vector<int> all =
            PrototypeDataManager::getInstance()->getAllDataEntityKeyIdsInTable(table);
        std::sort(all.begin(), all.end());
        return all;
    }
    engine::PoolScope pool;
};

// Every grid a step names lies on the level's board.
void expectOnBoard(Level& level, const rapidjson::Value& param, int lesson) {
    // Both forms are gathered first, then checked in one loop. A step that names no cell leaves
    // the list empty and passes.
    std::vector<std::string> grids;
    for (const char* key : kGridKeys) {
        if (param.HasMember(key)) {
            grids.push_back(param[key].GetString());
        }
    }
    if (param.HasMember("grids")) {
        for (const auto& grid : param["grids"].GetArray()) {
            grids.push_back(grid.GetString());
        }
    }
    for (const std::string& text : grids) {
        int x = -1;
        int y = -1;
        // Both numbers must be read: "3,4" gives 2 and goes on to the board, while "3" gives 1 and
        // ends this check for the step.
        ASSERT_EQ(std::sscanf(text.c_str(), "%d,%d", &x, &y), 2) << lesson << ": " << text;
        EXPECT_NE(level.getGrid(engine::Vec2(float(x), float(y))), nullptr)
            << "lesson " << lesson << " names grid " << text << ", not on its board";
    }
}

} // namespace

TEST_F(ShippedLessonsTest, EveryLessonNamesAShippedLevelKnownStepsWidgetsItemsAndGrids) {
    std::vector<int> lessons = keys("TutorialList");
    ASSERT_FALSE(lessons.empty());
    auto* data = PrototypeDataManager::getInstance();
    for (int lesson : lessons) {
        // Lesson 100012 splits into level 10001 and last digit 2, a battle lesson; 100011 is the
        // map lesson of the same level.
        int levelId = lesson / 10;
        ASSERT_TRUE(lesson % 10 == 1 || lesson % 10 == 2) << lesson;
        ASSERT_NE(data->getDataEntity("Level", levelId), nullptr) << lesson;
        RefPtr<Level> level = Level::create(levelId);
        level->loadMap();
        // Confirms that getGrid answers null for a cell outside the board, which the check in
        // expectOnBoard depends on.
        ASSERT_EQ(level->getGrid(engine::Vec2(9, 9)), nullptr); // Off every board.
        auto* list = dynamic_cast<TutorialListData*>(data->getDataEntity("TutorialList", lesson));
        std::vector<int> steps;
        getIntListSeparateFromString(steps, list->getTutorialList(), ",");
        for (int stepKey : steps) {
            auto* step = dynamic_cast<TutorialData*>(data->getDataEntity("Tutorial", stepKey));
            // The cast gives null both for a missing row and for a row of another type, so this
            // one check covers both.
            ASSERT_NE(step, nullptr) << lesson << " step " << stepKey;
            ASSERT_GE(step->getType(), 1);
            ASSERT_LE(step->getType(), 15);
            rapidjson::Document param;
            // A step may have no parameters; empty text is read as an empty object so that the
            // HasMember calls below work. Text that is not valid JSON leaves the document null and
            // fails the IsObject check.
            param.Parse(step->getParam().empty() ? "{}" : step->getParam().c_str());
            ASSERT_TRUE(param.IsObject()) << stepKey;
            if (param.HasMember("name")) {
                EXPECT_TRUE(kWidgets.count(param["name"].GetString())) << param["name"].GetString();
            }
            if (param.HasMember("itemId")) {
                EXPECT_TRUE(kItems.count(param["itemId"].GetInt())) << stepKey;
            }
            // Both values start at -1, outside the allowed range, so text that cannot be read
            // fails too: "0.5" alone sets x and leaves y at -1.
            if (param.HasMember("position") && step->getType() == 4) {
                // Fractions of the widget.
                float x = -1;
                float y = -1;
                std::sscanf(param["position"].GetString(), "%f,%f", &x, &y);
                EXPECT_TRUE(x >= 0 && x <= 1 && y >= 0 && y <= 1) << stepKey;
            }
            // Cells are checked for battle lessons only, since a map lesson is not played on a
            // board.
            if (lesson % 10 == 2) {
                expectOnBoard(*level, param, lesson);
            }
        }
    }
}

// The first levels teach: the map lesson of the first level, a battle lesson on each of the
// first five, on the levels that place the first special fruits, and on the level where each
// item unlocks.
TEST_F(ShippedLessonsTest, TheFirstLevelsAndEveryItemsLevelHaveTheirLesson) {
    auto* data = PrototypeDataManager::getInstance();
    EXPECT_NE(data->getDataEntity("TutorialList", 100011), nullptr);
    // Level 10001 leads to lesson 100012 and level 10008 to 100082.
    for (int levelId : {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008}) {
        EXPECT_NE(data->getDataEntity("TutorialList", levelId * 10 + 2), nullptr) << levelId;
    }
    // The level comes from the item's own row, so moving an unlock to a level without a battle
    // lesson fails here.
    for (int item : kItems) {
        auto* row = dynamic_cast<ItemData*>(data->getDataEntity("Item", item));
        ASSERT_NE(row, nullptr) << item;
        EXPECT_NE(data->getDataEntity("TutorialList", row->getUnlockLevelId() * 10 + 2), nullptr)
            << "item " << item;
    }
}
