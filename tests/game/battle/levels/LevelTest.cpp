/*
 * Tests that a level takes its stars, target and limit from its record, its grids, gates, blocks
 * and cells from its tile map, and its fruit colours from a refresh list. Tests of the record only
 * create a Level; tests of the board call startLevel, which leaves a running battle in the Battle
 * singleton, and read the outcome through grid() and the returned level. Levels 10001 to 10005
 * carry good data, 10006 carries damaged data, and 10007 has a map only when the test adds one as
 * text. Random draws are queued before the call that uses them, and a LogCapture is made before
 * the code whose lines it has to catch. The last tests follow the end of a battle into saved
 * stars, the next level and a second chance.
 */
#include "LevelFixture.h"

#include "engine/io/tmx/TmxMap.h"
#include "game/battle/flow/BattleOverEvent.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/BugGate.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/GatewayEnter.h"
#include "game/battle/model/GatewayExit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridNewCellGenerator.h"
#include "game/battle/model/GridNormal.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/battle/model/LevelLimitTime.h"
#include "game/battle/model/LevelTargetKillBug.h"
#include "game/battle/model/LevelTargetRemove.h"
#include "game/battle/model/LevelTargetScore.h"
#include "game/economy/PlayerLevelDataSource.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using LevelBoard = LevelBattleTest;

TEST_F(LevelBoard, StarsFollowTheThresholdsOfTheRecord) {
    RefPtr<Level> level = Level::create(10001);
    EXPECT_EQ(level->getStarScore(1), 1000);
    EXPECT_EQ(level->getStarScore(3), 3000);
    // There are three thresholds, so asking for a fourth star gives 0.
    EXPECT_EQ(level->getStarScore(4), 0);
    // Each threshold is tried with the last score below it and with the score itself: 999 earns no
    // star and 1000 earns one, so a threshold is inclusive. The score of 1000000 shows that the
    // count stops at three.
    const std::pair<int, int> cases[] = {{0, 0},    {999, 0},  {1000, 1}, {1999, 1},
                                         {2000, 2}, {2999, 2}, {3000, 3}, {1000000, 3}};
    for (auto [score, stars] : cases) {
        EXPECT_EQ(level->getStarByScore(score), stars) << "score " << score;
    }
}

TEST_F(LevelBoard, EachFixtureLevelMakesItsTargetAndLimitFromItsRecord) {
    const struct {
        int levelId;
        int targetType;
        int limitType;
    } cases[] = {{10001, LevelTarget::kScore, LevelLimit::kMovement},
                 {10002, LevelTarget::kRemove, LevelLimit::kMovement},
                 {10003, LevelTarget::kKillBug, LevelLimit::kMovement},
                 {10004, LevelTarget::kRemoveAll, LevelLimit::kRemoveAll},
                 {10005, LevelTarget::kScore, LevelLimit::kTime}};
    for (const auto& c : cases) {
        RefPtr<Level> level = Level::create(c.levelId);
        EXPECT_EQ(level->getLevelTarget()->getType(), c.targetType) << c.levelId;
        EXPECT_EQ(level->getLevelLimit()->getType(), c.limitType) << c.levelId;
        // The level type follows the order of the fixture's ids: 10001 has type 0 and 10005 has
        // type 4.
        EXPECT_EQ(level->getLevelType(), c.levelId - 10001) << c.levelId;
    }
    auto* remove = static_cast<LevelTargetRemove*>(Level::create(10002)->getLevelTarget());
    // An ASSERT, because the lines below read element 1 of the list.
    ASSERT_EQ(remove->getRemoveTargetDatas().size(), 2u);
    EXPECT_EQ(remove->getRemoveTargetDatas()[1].targetId, 2130);
    EXPECT_EQ(remove->getRemoveTargetDatas()[1].ignoredDigit, 1);
    EXPECT_EQ(remove->getRemoveTargetDatas()[1].remaining, 10);
    auto* time = static_cast<LevelLimitTime*>(Level::create(10005)->getLevelLimit());
    EXPECT_EQ(time->getTime(), 60);
    EXPECT_EQ(Level::create(10003)->getUnlockStars(), 2);
}

TEST_F(LevelBoard, ADamagedRecordGetsDefaultsAndTheLogNamesTheLevel) {
    testing_support::LogCapture log;
    RefPtr<Level> level = Level::create(10006);
    // Star scores "100,x": any win earns one star; the target falls back to a score.
    EXPECT_EQ(level->getStarByScore(0), 1);
    // Both ends of the score range give one star, so the readable 100 in "100,x" is not used
    // either: one bad value discards the whole list.
    EXPECT_EQ(level->getStarByScore(1000000), 1);
    // The dynamic_cast tests which class was made, and the ASSERT stops the test before a null
    // pointer is used.
    auto* target = dynamic_cast<LevelTargetScore*>(level->getLevelTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getScore(), 1000);
    auto* limit = dynamic_cast<LevelLimitMovement*>(level->getLevelLimit());
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->getMoves(), Level::kDefaultMoves);
    EXPECT_TRUE(log.contains("Level", "level 10006: star scores"));
    EXPECT_TRUE(log.contains("Level", "level 10006: no usable target"));
    EXPECT_TRUE(log.contains("Level", "level 10006: no usable limit"));
    // This line comes from the parser of the limit, under its own tag, in addition to the one the
    // level logs when it falls back to the default.
    EXPECT_TRUE(log.contains("LevelLimit", "limit \"0\" has 1 values"));

    // An id without a record still yields a level with a score target and a movement limit, so the
    // caller gets an object that can be played instead of null.
    RefPtr<Level> unknown = Level::create(19999);
    EXPECT_TRUE(log.contains("Level", "level 19999 has no record"));
    EXPECT_NE(dynamic_cast<LevelTargetScore*>(unknown->getLevelTarget()), nullptr);
    EXPECT_NE(dynamic_cast<LevelLimitMovement*>(unknown->getLevelLimit()), nullptr);
}

TEST_F(LevelBoard, TheMapPlacesGridsGeneratorsAndColourShiftedCells) {
    Level& level = startLevel(10001, 5);
    EXPECT_EQ(level.getColorOffset(), 5);
    // 9 x 9 positions without a hole make 81 grids.
    EXPECT_EQ(Battle::getInstance()->getGridKeys().size(), 81u);
    // Rows count from the bottom, so y = 8 is the top row, where the generators stand; the row
    // below it is already normal.
    for (int x = 0; x < 9; ++x) {
        EXPECT_NE(dynamic_cast<GridNewCellGenerator*>(grid(x, 8)), nullptr) << x;
        EXPECT_NE(dynamic_cast<GridNormal*>(grid(x, 7)), nullptr) << x;
    }
    // 1113 (a horizontal-line fruit of colour 3) with offset 5 is 1112.
    Fruit* line = grid(0, 0)->getFruit();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getType(), Fruit::kLineH);
    // Colours wrap round at six: 3 + 5 = 8, and 8 - 6 = 2. Only the colour is shifted; the type of
    // the fruit stays a horizontal line.
    EXPECT_EQ(line->getColor(), 2);
    EXPECT_TRUE(line->getIsInitalCall());
    EXPECT_EQ(grid(1, 0)->getFruit()->getColor(), 5);
    EXPECT_EQ(grid(4, 4)->getFruit()->getType(), Fruit::kMultiColorType);
    EXPECT_TRUE(grid(4, 4)->getCell()->getIsInitalCall());
    // "Starts empty"; every other grid gets a fruit of the level's supply.
    EXPECT_EQ(grid(8, 0)->getCell(), nullptr);
    // The flag tells a cell placed by the map from one drawn from the supply: it is set at (0,0)
    // and (4,4), and clear here.
    EXPECT_FALSE(grid(2, 0)->getCell()->getIsInitalCall());
    // The board's layers are hidden; the shape and the frame stay.
    engine::TmxMap* map = level.getMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->getLayer("layer0")->isVisible());
    for (const char* hidden : {"layer1", "layer2", "layer3", "layer4"}) {
        EXPECT_FALSE(map->getLayer(hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(map->getLayer(Level::kMapSideLayerName)->isVisible());
    // Map positions count from 1 and their y runs downwards, so x becomes x + 1 and y becomes 9 -
    // y: (0,0) is (1,9) and (8,8) is (9,1).
    EXPECT_EQ(level.convertGridPositionToMapPosition(Vec2(0, 0)), Vec2(1, 9));
    EXPECT_EQ(level.convertGridPositionToMapPosition(Vec2(8, 8)), Vec2(9, 1));
}

TEST_F(LevelBoard, BlockStacksAndHolesComeFromTheirLayers) {
    startLevel(10002);
    // A hole is a null grid, not an empty one, so code that walks the board must test the pointer
    // before using it.
    EXPECT_EQ(grid(0, 0), nullptr);
    EXPECT_EQ(grid(8, 0), nullptr);
    // Row y = 1: ice of levels 1, 2, 3 and 0 (one hit), ice under a vine, snow; row y = 2 has
    // snow of two and three hits and ice under snow. Snow holds no cell.
    const std::pair<Vec2, std::vector<unsigned>> stacks[] = {
        {{1, 1}, {2131}},       {{2, 1}, {2132}}, {{3, 1}, {2133}}, {{4, 1}, {2130}},
        {{5, 1}, {2131, 2110}}, {{6, 1}, {2210}}, {{1, 2}, {2212}}, {{3, 2}, {2213, 2131}}};
    for (const auto& [position, ids] : stacks) {
        Grid* g = grid(static_cast<int>(position.x), static_cast<int>(position.y));
        std::vector<unsigned> found;
        for (const auto& block : g->getBlocks()) {
            found.push_back(block->getElementId());
        }
        // The ids are compared as an ordered list, so a stack with the right blocks in another
        // order fails as well.
        EXPECT_EQ(found, ids) << position.x << "," << position.y;
        // A grid has a cell exactly where its blocks let one be set: ice and vine keep their
        // fruit, while the three stacks with snow have none.
        EXPECT_EQ(g->getCell() != nullptr, g->getCellSettableAndReserable())
            << position.x << "," << position.y;
    }
    // A removal hits the top block only, so the vine has to lie over the ice and be marked as the
    // top one.
    EXPECT_TRUE(grid(5, 1)->getTopBlock()->getIsAtTop());
    EXPECT_EQ(grid(5, 1)->getTopBlock()->getElementId(), 2110u);
}

TEST_F(LevelBoard, GatesPortalsAndTheMapsBugComeFromTheirLayers) {
    Level& level = startLevel(10003);
    EXPECT_EQ(grid(4, 4), nullptr);
    EXPECT_NE(dynamic_cast<BugGate*>(grid(4, 0)->getGate()), nullptr);
    EXPECT_NE(dynamic_cast<GatewayEnter*>(grid(0, 5)->getGate()), nullptr);
    auto* exit = dynamic_cast<GatewayExit*>(grid(8, 3)->getGate());
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->getEnterGridPos(), Vec2(0, 5));
    EXPECT_EQ(exit->getGateSubGrid(), grid(0, 5));
    // A link is keyed by its exit and holds its entrance, both as 10 * x + y: the exit (8,3) is
    // 83, and the entrance (0,5) is 5.
    EXPECT_EQ(level.getPortalLinks().at(83), "5");
    EXPECT_EQ(grid(2, 3)->getTopBlock()->getElementId(), 2110u);
    EXPECT_EQ(grid(6, 6)->getTopBlock()->getElementId(), 2120u);
    // The bug the map places is the bug target's first bug.
    auto* target = static_cast<LevelTargetKillBug*>(level.getLevelTarget());
    MoveableCell* bug = grid(4, 6)->getCell();
    // These two are ASSERTs because the cast to Bug below is valid only for a cell that is there
    // and is a bug.
    ASSERT_NE(bug, nullptr);
    ASSERT_TRUE(bug->isBug());
    EXPECT_TRUE(bug->getIsInitalCall());
    EXPECT_TRUE(static_cast<Bug*>(bug)->getIsOnBattleField());
    EXPECT_EQ(target->getRemaindBugCount(), 3);
}

TEST_F(LevelBoard, TheRefreshListGivesTheColoursShiftedByTheOffset) {
    Level& level = startLevel(10002, 2);
    // Five entries of weight 10: a weighted draw b picks entry b / 10; data colour 4 is 0.
    ASSERT_EQ(level.getFruitSupply().getEntries().size(), 5u);
    EXPECT_EQ(level.getFruitSupply().getTotalWeight(), 50);
    // The draws lie on the edges of the entries: 0 is the first of entry 0, 10 the first of entry
    // 1, 29 the last of entry 2, 30 the first of entry 3 and 49 the last of all. With offset 2,
    // entry 3 gives 3 + 2 = 5 and entry 4 gives 6, which wraps to 0.
    random.push({0, 10, 29, 30, 49});
    std::vector<int> colours;
    for (int i = 0; i < 5; ++i) {
        colours.push_back(level.getNextRefreshMovecell()->asFruit()->getColor());
    }
    EXPECT_EQ(colours, (std::vector<int>{2, 3, 4, 5, 0}));
    // This draw ignores the weights and picks the entry itself: 4 is entry 4, shifted from colour
    // 4 to 0, and 1 is entry 1, shifted to 3. A weighted draw of 4 would land in entry 0 and give
    // colour 2.
    random.push({4, 1});
    EXPECT_EQ(level.getRandomFruitColor(), 0);
    EXPECT_EQ(level.getRandomFruitColor(), 3);
}

TEST(LevelFruitSupply, TheInitialBoardHoldsTheColoursInProportionToTheirWeights) {
    LevelFruitSupply supply;
    // The blank before "1:10" is part of the test: it must not cost the item its place in the
    // list.
    ASSERT_TRUE(supply.readRefreshList("0:20, 1:10,2:10"));
    int counts[3] = {};
    for (int i = 0; i < 40; ++i) {
        const int colour = supply.takeInitialColor();
        // An empty supply answers -1, which must not be used as an index into counts.
        ASSERT_GE(colour, 0);
        ++counts[colour];
        // After every fourth fruit the board is exactly in proportion.
        if (i % 4 == 3) {
            // Weights 20, 10 and 10 reduce to 2, 1 and 1, so the smallest exact share takes four
            // fruits. After all 40 the counts are 20, 10 and 10.
            EXPECT_EQ(counts[0], 2 * counts[1]) << i;
            EXPECT_EQ(counts[1], counts[2]) << i;
        }
    }
}

TEST(LevelFruitSupply, OnlyItemsOfAColourAndAPositiveWeightAreEntries) {
    // The second list fails in a different way at each item: a colour out of range, a weight of
    // zero, no numbers, a negative weight, three parts, and no weight. The third shows that blanks
    // are trimmed, that a bad item does not spoil the good ones, and that entries keep the order
    // of the list.
    const struct {
        const char* list;
        std::vector<int> colours;
    } cases[] = {{"0:10,1:10", {0, 1}},
                 {"7:10,2:0,a:b,3:-1,1:2:3,4", {}},
                 {"5:1, 0:2 ,x", {5, 0}},
                 {"", {}}};
    for (const auto& c : cases) {
        LevelFruitSupply supply;
        // The result tells whether at least one entry was read, not whether the whole list was
        // well formed.
        EXPECT_EQ(supply.readRefreshList(c.list), !c.colours.empty()) << c.list;
        std::vector<int> colours;
        for (const auto& entry : supply.getEntries()) {
            colours.push_back(entry.color);
        }
        EXPECT_EQ(colours, c.colours) << c.list;
    }
    LevelFruitSupply empty;
    // With no entries both ways of taking a colour return -1, so a caller has to check before
    // making a fruit of it.
    EXPECT_EQ(empty.takeInitialColor(), -1);
    EXPECT_EQ(empty.drawRefreshColor(), -1);
}

TEST_F(LevelBoard, ADamagedMapGivesHolesDefaultCellsAndLogLines) {
    testing_support::LogCapture log;
    // 10006: no gate or block layer; tile 99 has no map element; its refresh list is unusable.
    Level& level = startLevel(10006);
    // The unknown tile in layer4 costs the position its grid, whereas the one in layer3 at (0,0)
    // only costs the cell: that grid stays and gets a fruit from the supply.
    EXPECT_EQ(grid(1, 1), nullptr);
    EXPECT_NE(grid(0, 0)->getFruit(), nullptr);
    EXPECT_FALSE(grid(0, 0)->getCell()->getIsInitalCall());
    EXPECT_EQ(grid(0, 0)->getGate(), nullptr);
    EXPECT_TRUE(grid(0, 0)->getBlocks().empty());
    // 81 positions less the hole at (1,1).
    EXPECT_EQ(Battle::getInstance()->getGridKeys().size(), 80u);
    // The unusable refresh list is replaced by a default of five entries, which is why (0,0) could
    // still be filled.
    EXPECT_EQ(level.getFruitSupply().getEntries().size(), 5u);
    for (const char* line :
         {"level 10006: the tile map has no layer \"layer1\"",
          "level 10006: tile 99 of layer4 at (1,1)", "level 10006: tile 99 of layer3 at (0,0)",
          "level 10006: refresh list"}) {
        EXPECT_TRUE(log.contains("Level", line)) << line << "\n" << log.joined();
    }
}

TEST_F(LevelBoard, ALevelParsesItsMapOnceAndAgainOnlyWhenItsTextChanges) {
    addMemoryMap(10007, 9, csvLayer("layer0", 9, Picture(9, "1 1 1 1 1 1 1 1 1")));
    // Holding a reference keeps the first map alive to the end of the test. Its address therefore
    // cannot be given to a later map, and comparing pointers below really tells whether the map
    // was parsed again.
    const RefPtr<engine::TmxMap> first(startLevel(10007).getMap());
    ASSERT_NE(first, nullptr);
    finishLevel();
    // The same pointer in a second battle means that the parsed map was reused, and the full 81
    // grids show that the first battle did not use it up.
    EXPECT_EQ(startLevel(10007).getMap(), first.get());
    EXPECT_EQ(Battle::getInstance()->getGridKeys().size(), 81u);
    finishLevel();

    // The same path now holds other text, with a single tile in the shape layer. One grid on the
    // board proves that the new text was read, not just that a new object was made.
    addMemoryMap(10007, 9, csvLayer("layer0", 9, Picture(1, "1")));
    engine::TmxMap* changed = startLevel(10007).getMap();
    EXPECT_NE(changed, first.get());
    EXPECT_EQ(Battle::getInstance()->getGridKeys().size(), 1u);
}

TEST_F(LevelBoard, AMissingMapMakesEveryPositionAHole) {
    testing_support::LogCapture log;
    // Starting the level must succeed without a map; getMap then returns null, so users of the map
    // have to check it.
    Level& level = startLevel(10007);
    EXPECT_TRUE(Battle::getInstance()->getGridKeys().empty());
    EXPECT_EQ(level.getMap(), nullptr);
    EXPECT_TRUE(log.contains("Level", "level 10007: no usable tile map"));
}

TEST_F(LevelBoard, WithoutItsShapeLayerAMapHasNoGrids) {
    testing_support::LogCapture log;
    // The row of tiles in layer4 would say which kind of grid to make, but layer0 decides which
    // positions exist at all, so nothing is made.
    addMemoryMap(10007, 9, csvLayer("layer4", 9, {"2 2 2 2 2 2 2 2 2"}));
    startLevel(10007);
    EXPECT_TRUE(Battle::getInstance()->getGridKeys().empty());
    EXPECT_TRUE(log.contains("Level", "level 10007: the tile map has no layer \"layer0\""));
}

TEST_F(LevelBoard, DamagedGatesLinksBlocksAndCellsAreSkippedOneByOne) {
    testing_support::LogCapture log;
    const Picture full(9, "1 1 1 1 1 1 1 1 1");
    // (0,8): a portal exit whose links name no grid; (1,8): a tile listing two elements.
    // (0,0): a fruit in the block layer; (1,0): ice under a vine. (2,0): mud as a cell.
    const std::string links = "<properties><property name=\"95\" type=\"int\" value=\"8\"/>"
                              "<property name=\"abc\" type=\"int\" value=\"8\"/></properties>";
    // Picture rows run from the top of the board down, so eight empty rows put the ninth, added
    // below, at y = 0. The single row given for layer1 is the top one, y = 8.
    const Picture bottomRow = {".", ".", ".", ".", ".", ".", ".", "."};
    Picture blocks = bottomRow;
    // Tile 71 lists two elements, ice and vine. That is fine here, where blocks stack, but not in
    // layer1, where the same tile at (1,8) is refused and leaves no gate.
    blocks.push_back("11 71");
    Picture cells = bottomRow;
    cells.push_back(". . 62");
    addMemoryMap(10007, 9,
                 csvLayer("layer0", 9, full) + csvLayer("layer1", 9, {"4 71"}, links) +
                     csvLayer("layer2", 9, blocks) + csvLayer("layer3", 9, cells));
    startLevel(10007);
    auto* exit = dynamic_cast<GatewayExit*>(grid(0, 8)->getGate());
    ASSERT_NE(exit, nullptr);
    // (-1,-1) stands for no entrance. The exit at (0,8) has the number 8, and no link has 8 as its
    // name; the link "95" would be (9,5), outside the nine columns.
    EXPECT_EQ(exit->getEnterGridPos(), Vec2(-1, -1));
    EXPECT_EQ(grid(1, 8)->getGate(), nullptr);
    EXPECT_TRUE(grid(0, 0)->getBlocks().empty());
    EXPECT_EQ(grid(1, 0)->getBlocks().size(), 2u);
    // Mud is a block and not a cell, so the tile is skipped and the grid is filled from the
    // supply, as the clear flag below confirms.
    ASSERT_NE(grid(2, 0)->getFruit(), nullptr);
    EXPECT_FALSE(grid(2, 0)->getCell()->getIsInitalCall());
    for (const char* line :
         {"level 10007: portal link \"95\" names no grids", "portal link \"abc\" names no grids",
          "level 10007: portal exit 8 has no entrance", "tile 71 of layer1 at (1,8)",
          "level 10007: element 1100 is no block", "level 10007: element 2220 is no cell"}) {
        EXPECT_TRUE(log.contains("Level", line)) << line << "\n" << log.joined();
    }
}

TEST_F(LevelBoard, TheSavedFormHoldsStarAndBestScore) {
    RefPtr<Level> level = Level::create(10002);
    EXPECT_EQ(level->getStar(), Level::kStarLocked);
    level->decode({{"star", 2}, {"maxScore", 4500}});
    engine::VariantMap row;
    // Comparing the whole row also shows that nothing but these two keys is written.
    level->encode(row);
    EXPECT_EQ(row, (engine::VariantMap{{"star", 2}, {"maxScore", 4500}}));
    // Loading sets the previous star along with the current one, so a loaded result does not look
    // like a newly earned one.
    EXPECT_EQ(level->getPrevioursStar(), 2);
    // A row lacking a key keeps the value; values out of range are brought into it.
    level->decode({{"maxScore", 100}});
    EXPECT_EQ(level->getStar(), 2);
    // A star of 9 is cut to 3 and a score of -5 is raised to 0. The lower bound of the star is
    // kStarLocked, as -7 shows further down.
    level->decode({{"star", 9}, {"maxScore", -5}});
    EXPECT_EQ(level->getStar(), 3);
    EXPECT_EQ(level->getMaxScore(), 0);
    level->decode({{"star", -7}});
    EXPECT_EQ(level->getStar(), Level::kStarLocked);
}

TEST_F(LevelBoard, AWonBattleRecordsItsStarsAndOpensTheNextLevel) {
    Level& level = startLevel(10001);
    Battle* battle = Battle::getInstance();
    // The score has to be set before the event, because the stars are worked out from it: 2500
    // lies between the thresholds 2000 and 3000.
    battle->setScore(2500);
    EXPECT_EQ(battle->getBattleStar(), 2);
    BattleOverEvent::create(true)->happen();
    EXPECT_EQ(level.getStar(), 2);
    EXPECT_EQ(level.getMaxScore(), 2500);
    EXPECT_EQ(LevelManager::getInstance()->getLevelByLevelId(10002)->getStar(), Level::kStarOpen);
    // A lost battle records nothing.
    battle->setScore(9000);
    BattleOverEvent::create(false)->happen();
    // 9000 points would have been worth three stars, so an unchanged 2 shows that the lost battle
    // was ignored.
    EXPECT_EQ(level.getStar(), 2);
}

TEST_F(LevelBoard, ASecondChanceReachesTheLimitOfTheLevelBeingPlayed) {
    Level& level = startLevel(10001);
    PlayerLevelDataSource* levels = LevelManager::getInstance();
    EXPECT_EQ(levels->getCurrentLevelId(), 10001);
    auto* moves = static_cast<LevelLimitMovement*>(level.getLevelLimit());
    // Setting the counter spares the test from playing 19 moves. The exchange event is still
    // needed before the limit is checked.
    Battle::getInstance()->setMovesUsed(19);
    BattleEffectiveExchangeCellEvent::create()->happen();
    ASSERT_TRUE(moves->getIsOutOfLimit());
    // The call names only a kind of limit, not a level; the manager finds the level being played
    // and passes the second chance on to its limit, which then has five moves again.
    levels->reliveLevelLimit(LevelLimit::kMovement);
    EXPECT_FALSE(moves->getIsOutOfLimit());
    EXPECT_EQ(moves->getReminderStep(), 5);
    // Outside a battle the level the player has reached counts as the current one.
    finishLevel();
    Battle::destoryInstance();
    EXPECT_EQ(levels->getCurrentLevelId(), 10001);
}

TEST_F(LevelBoard, BattleDataExistsFromInitToClear) {
    Level& level = startLevel(10001, 3);
    EXPECT_NE(level.getMap(), nullptr);
    finishLevel();
    // The Level object outlives the battle, but its supply is emptied, so asking for a next cell
    // after finishLevel gives null instead of a fruit.
    EXPECT_TRUE(level.getFruitSupply().getEntries().empty());
    EXPECT_TRUE(level.getPortalLinks().empty());
    EXPECT_EQ(level.getNextInitalMovecell(), nullptr);
}

} // namespace
