#include "support/BoardFixture.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/BugGate.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Gate.h"
#include "game/battle/model/GatewayEnter.h"
#include "game/battle/model/GatewayExit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridNewCellGenerator.h"
#include "game/battle/model/GridNormal.h"
#include "game/battle/model/MoveableCell.h"
#include "game/battle/model/SpecialFruit.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Board = BattleTest;

TEST(GridKeys, KeysAndPositionsConvertBothWays) {
    const struct {
        Vec2 position;
        int key;
    } cases[] = {{{0, 0}, 0}, {{8, 8}, 88}, {{3, 0}, 30}, {{4, 7}, 47}};
    for (const auto& c : cases) {
        EXPECT_EQ(MapTile::getGridKeyByPosition(c.position), c.key);
        EXPECT_EQ(MapTile::getGridPositionByKey(c.key), c.position);
    }
}

TEST(GridFactories, DigitsChooseTheKindAndUnknownCodesGiveNone) {
    engine::PoolScope pool;
    EXPECT_TRUE(dynamic_cast<GridNewCellGenerator*>(Grid::createGrid(3100, {0, 0}).get()));
    EXPECT_TRUE(dynamic_cast<GridNormal*>(Grid::createGrid(3200, {0, 0}).get()));
    EXPECT_FALSE(Grid::createGrid(3300, {0, 0}));
    RefPtr<Grid> grid = Grid::createGrid(3200, {1, 1});
    EXPECT_TRUE(dynamic_cast<GatewayEnter*>(Gate::createGate(grid, 4100).get()));
    EXPECT_TRUE(dynamic_cast<GatewayExit*>(Gate::createGate(grid, 4200).get()));
    EXPECT_TRUE(dynamic_cast<BugGate*>(Gate::createGate(grid, 4300).get()));
    EXPECT_FALSE(Gate::createGate(grid, 4400));
    EXPECT_TRUE(dynamic_cast<Fruit*>(BattleElement::createBattleElement(1103).get()));
    EXPECT_FALSE(BattleElement::createBattleElement(3103));
    // An exit that has not been linked names no position and feeds from nothing.
    auto exit = static_cast<GatewayExit*>(Gate::createGate(grid, 4200).get());
    EXPECT_EQ(exit->getEnterGridPos(), Vec2(-1, -1));
    EXPECT_EQ(exit->getGateSubGrid(), nullptr);
}

TEST_F(Board, LookUpsOffTheBoardOrInHolesFindNothing) {
    makeBoard({"1 #", "2 3"});
    Battle* battle = board().battle();
    EXPECT_EQ(battle->getGridByPosition({1, 0}), board().grid(1, 0));
    for (Vec2 p : {Vec2(1, 1), Vec2(-1, 0), Vec2(0, 9), Vec2(9, 0), Vec2(0.5f, 0)}) {
        EXPECT_EQ(battle->getGridByPosition(p), nullptr) << p.x << "," << p.y;
    }
    EXPECT_EQ(battle->getGridKeys(), (std::vector<int>{0, 1, 10}));
}

TEST_F(Board, AGridPullsStraightAcrossAHoleAndTheGeneratorRefillsTheColumn) {
    makeBoard({"G.", "1", "#", "."});
    refills("3 4");
    ASSERT_TRUE(board().settle());
    EXPECT_BOARD(board(), {"G4", "3", "#", "1"});
    EXPECT_EQ(events.lines(),
              (std::vector<std::string>{"move 0,2>0,0", "new 0,3", "move 0,3>0,2", "new 0,3"}));
}

TEST_F(Board, ThePortalExitTakesTheEntranceCellBeforeTheCellAbove) {
    // The grid under the entrance cannot pull from it; it waits diagonally for (1,2), whose
    // column is not full until the exit has its cell.
    makeBoard({"Ea1 3", ".   Xa.", "5   4"});
    ASSERT_TRUE(board().settle());
    EXPECT_BOARD(board(), {"Ea. .", "3 Xa1", "5 4"});
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"move 0,2>1,1", "move 1,2>0,1"}));
}

TEST_F(Board, ACellFallsStraightBeforeItSlidesDiagonally) {
    // (0,1) sees the fruit at (1,2) first, but the column under it is not full: it waits, the
    // fruit falls into (1,1), and the emptied source fails the waiting grid.
    makeBoard({"# 1", ". .", "# 5"});
    board().grid(0, 1)->reset(true);
    EXPECT_EQ(board().grid(1, 2)->getWaitingGrid(Grid::kSourceAboveRight), board().grid(0, 1));
    EXPECT_TRUE(events.lines().empty());
    ASSERT_TRUE(board().settle());
    EXPECT_BOARD(board(), {"# .", ". 1", "# 5"});
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"move 1,2>1,1"}));
}

TEST_F(Board, AWaitingDiagonalGridIsServedWhenItsSourceReceivesACell) {
    // (0,1) has nothing above it and waits at the empty generator; the generator serves the
    // grid straight below first, then the diagonal one.
    makeBoard({"# G.", ". .", "# ."});
    refills("0 1 2 3");
    ASSERT_TRUE(board().settle());
    EXPECT_BOARD(board(), {"# G3", "1 2", "# 0"});
}

TEST_F(Board, TwoRefillAttemptsTryTheDiagonalsInOppositeOrders) {
    makeBoard({"1 ./s1 2", "0 . 3"});
    ASSERT_TRUE(board().settle());
    EXPECT_EQ(board().cells(), BattleBoard::layout({"1 . .", "0 2 3"}));
    board().grid(1, 0)->setCell(nullptr);
    ASSERT_TRUE(board().settle());
    EXPECT_EQ(board().cells(), BattleBoard::layout({". . .", "0 1 3"}));
}

TEST_F(Board, AChainWithoutSourceFailsDownwardsAndTheBoardCountsAsSettled) {
    makeBoard({".", ".", "."});
    ASSERT_TRUE(board().settle());
    // The top grid has no source at all; each grid below gives up its straight source.
    const std::vector<std::vector<int>> directions = {{2, 3}, {2, 3}, {1, 2, 3}};
    for (int y = 0; y < 3; ++y) {
        auto grid = static_cast<GridNormal*>(board().grid(0, y));
        EXPECT_EQ(grid->getSubGrid(), nullptr);
        EXPECT_EQ(grid->getSourceDirections(), directions[static_cast<size_t>(y)]) << "y " << y;
    }
    EXPECT_TRUE(events.lines().empty());
}

TEST_F(Board, LockedOrFilledGridsAboveStopTheStraightSource) {
    // A vine keeps its fruit; snow holds none; the grids under them stay empty.
    makeBoard({"1/c 2/i1 ./s1", ".   .    ."});
    ASSERT_TRUE(board().settle());
    EXPECT_BOARD(board(), {"1/c ./i1 ./s1", ". 2 ."});
}

TEST_F(Board, ABugArrivingOnABugGateIsExpelledAndItsGridRefills) {
    const struct {
        const char* how;
        Picture picture;
        const char* refill;
        Picture after;
    } cases[] = {
        {"generated", {"G.", "@."}, "B 3 4", {"G4", "@3"}},
        {"falling", {"1", "B", "@."}, "", {".", ".", "@1"}},
    };
    for (const auto& c : cases) {
        seamCalls.clear();
        events.clear();
        refills(c.refill);
        makeBoard(c.picture);
        ASSERT_TRUE(board().settle()) << c.how;
        EXPECT_EQ(board().picture(), BattleBoard::layout(c.after)) << c.how;
        EXPECT_EQ(seamCalls, (std::vector<std::string>{"bug target 0,0"})) << c.how;
        EXPECT_EQ(board().battle()->getScore(), 10000) << c.how;
        EXPECT_EQ(events.linesStartingWith("expel"), (std::vector<std::string>{"expel 0,0"}))
            << c.how;
    }
}

TEST_F(Board, AGeneratorWhoseLevelMakesNoCellNeverSettlesAndStops) {
    makeBoard({"G.", "."});
    noRefills = true;
    testing_support::LogCapture log;
    EXPECT_FALSE(board().settle());
    EXPECT_TRUE(log.contains("Battle", "not settled"));
    EXPECT_EQ(board().cells(), BattleBoard::layout({".", "."}));
}

TEST_F(Board, APortalThatFeedsItsOwnEntranceStopsInsteadOfPassingCellsRoundForEver) {
    // Damaged level data: the exit sits right above its own entrance, so the entrance's
    // straight source is the exit and the one fruit would circle without end.
    makeBoard({"Xa.", "Ea1"});
    testing_support::LogCapture log;
    EXPECT_FALSE(board().settle());
    EXPECT_TRUE(log.contains("Battle", "portal loop"));
    const std::string cells = board().cells();
    EXPECT_TRUE(cells == BattleBoard::layout({"1", "."}) ||
                cells == BattleBoard::layout({".", "1"}))
        << cells;
}

TEST_F(Board, BlockStacksAnswerForTheirGridThroughTheTopBlock) {
    makeBoard({"1 2/i1c"});
    Grid* grid = board().grid(1, 0);
    EXPECT_FALSE(grid->getCellMoveable());
    grid->removeTopBlock();
    EXPECT_TRUE(grid->getCellMoveable());
    EXPECT_TRUE(grid->getTopBlock()->getIsAtTop());
    grid->removeTopBlock();
    grid->removeTopBlock();
    EXPECT_EQ(grid->getTopBlock(), nullptr);
    // Mud swallows the fruit under it; a vine locks it.
    board().grid(0, 0)->addBlock(Block::createBlock(2110));
    EXPECT_EQ(board().cells(), BattleBoard::layout({"1 2"}));
    grid->addBlock(Block::createBlock(2220));
    EXPECT_BOARD(board(), {"1/c ./m"});
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"swallow 1,0"}));
}

TEST_F(Board, OnlyTheFirstGateOfAGridIsKept) {
    makeBoard({"@1"});
    Grid* grid = board().grid(0, 0);
    Gate* first = grid->getGate();
    grid->setGate(Gate::createGate(grid, 4100));
    EXPECT_EQ(grid->getGate(), first);
}

TEST_F(Board, ConvertedSpecialFruitsGoOffOneAtATimeInScanOrder) {
    // Initial cells (!) wait for the player; made by a match they wait too; in harvest time
    // every special fruit is due.
    makeBoard({"1h! 2", "3v 4a"});
    Battle* battle = board().battle();
    auto due = [battle]() -> Fruit* { return battle->analizeConvertedSpecialFruit(); };
    EXPECT_EQ(due(), board().fruit(0, 0));
    board().grid(0, 0)->setCell(nullptr);
    EXPECT_EQ(due(), board().fruit(1, 0));
    board().grid(1, 0)->setCell(nullptr);
    EXPECT_EQ(due(), nullptr);
    battleState = 2;
    EXPECT_EQ(due(), board().fruit(0, 1));
}

} // namespace
