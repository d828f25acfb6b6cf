/*
 * Checks the search for a possible move. BoardScan::findMove reports whether a swap would achieve
 * something and fills the list with the fruits involved, at the grids where they lie now. The
 * search must leave no trace on the board or in the event log.
 */
#include "support/BoardFixture.h"

#include "game/battle/model/BoardScan.h"
#include "game/battle/model/Grid.h"

#include <gtest/gtest.h>

namespace {

using MoveSearch = BattleTest;

std::vector<std::string> gridsOf(const FruitList& fruits) {
    std::vector<std::string> grids;
    for (const auto& fruit : fruits) {
        grids.push_back(at(fruit->getGrid()));
    }
    return grids;
}

TEST_F(MoveSearch, TheFirstSwapThatLinesUpThreeGivesTheHint) {
    // Moving the 1 at (2,1) down completes the bottom row; the board is left as it was.
    makeBoard({"3 4 5 0", "4 5 1 3", "1 1 0 2"});
    const std::string before = board().picture();
    FruitList hint;
    ASSERT_TRUE(BoardScan::findMove(*board().battle(), hint));
    // The fruit to move comes first, at its present grid (2,1), followed by the rest of the line
    // it would complete.
    EXPECT_EQ(gridsOf(hint), (std::vector<std::string>{"2,1", "1,0", "0,0"}));
    EXPECT_EQ(board().picture(), before);
    EXPECT_TRUE(events.lines().empty());
}

TEST_F(MoveSearch, TwoSpecialFruitsSideBySideAreAMove) {
    makeBoard({"0 1 2", "3 4v 1h"});
    FruitList hint;
    ASSERT_TRUE(BoardScan::findMove(*board().battle(), hint));
    // The colours differ and no line arises; the pair itself is the move, so the hint names just
    // these two.
    EXPECT_EQ(gridsOf(hint), (std::vector<std::string>{"1,0", "2,0"}));
}

TEST_F(MoveSearch, ADeadBoardHasNoMoveAndLockedCellsAreNotTried) {
    // The vine-locked 1 would complete the row if it could move.
    makeBoard({"0 2 4 0", "1 1 0/c 1"});
    FruitList hint;
    EXPECT_FALSE(BoardScan::findMove(*board().battle(), hint));
    EXPECT_TRUE(hint.empty());
    // Swapping (2,0) and (3,0) turns the row into 1 1 1 0. With the vine gone that swap is
    // allowed, which shows that the lock alone blocked it above.
    makeBoard({"0 2 4 0", "1 1 0 1"});
    EXPECT_TRUE(BoardScan::findMove(*board().battle(), hint));
}

} // namespace
