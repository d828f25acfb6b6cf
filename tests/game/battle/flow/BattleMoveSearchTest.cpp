/*
 * Holds the move search against the full analysis of the board, which serves as the yardstick. One
 * helper scores every neighbouring pair the long way and compares the result with findMoves, entry
 * by entry. It is run first on pictures chosen for particular shapes, then on random boards that
 * mix them.
 */
#include "support/BoardFixture.h"

#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Grid.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using BattleMoveSearchTest = BattleTest;

// Every neighbouring pair of the board scored by the full analysis, against what findMoves
// lists: the same moves, in board order, with the same scores. The count of moves, so that a
// case shows it found some.
size_t expectMovesMatchTheAnalysis(const Battle& battle, const std::string& name) {
    std::vector<BattleMoveSearch::Move> expected;
    FruitGroupList groups;
    // The rows go outside and the columns inside because the lists are compared by index:
    // findMoves has to list its moves in this same order.
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            Grid* grid = battle.getGridAt(x, y);
            // A hole, an empty grid or a cell that cannot move takes no part in a swap.
            if (!grid || !grid->getCell() || !grid->getCellMoveable()) {
                continue;
            }
            // Looking only right and up meets each pair once: on a board of 3 by 2 that is 4 pairs
            // across and 3 upright, 7 in all. Past the edge there is no grid, which the check
            // below skips.
            for (Grid* other : {battle.getGridAt(x + 1, y), battle.getGridAt(x, y + 1)}) {
                if (!other || !other->getCell() || !other->getCellMoveable()) {
                    continue;
                }
                const int score = BattleMoveSearch::analysedScore(battle, grid, other, groups);
                // A score of 0 means the swap achieves nothing, so it is not a move.
                if (score > 0) {
                    expected.push_back({grid, other, score});
                }
            }
        }
    }
    const std::vector<BattleMoveSearch::Move> found = BattleMoveSearch::findMoves(battle);
    EXPECT_EQ(found.size(), expected.size()) << name;
    // A different count does not stop the test, so the loop stays within the shorter list and
    // still shows where the two part.
    for (size_t i = 0; i < std::min(found.size(), expected.size()); ++i) {
        EXPECT_EQ(at(found[i].grid1), at(expected[i].grid1)) << name << " move " << i;
        EXPECT_EQ(at(found[i].grid2), at(expected[i].grid2)) << name << " move " << i;
        EXPECT_EQ(found[i].score, expected[i].score)
            << name << ": swap " << at(expected[i].grid1) << " " << at(expected[i].grid2);
    }
    return expected.size();
}

TEST_F(BattleMoveSearchTest, ScoresLinesCrossingsAndLongLinesAsTheAnalysisDoes) {
    const std::vector<std::pair<const char*, Picture>> cases = {
        {"three, four and five in a row", {"1 1 2 1 3 3 2 3 3", "2 2 1 2 2 4 3 4 4"}},
        {"crossings of three and three, three and four, five and three",
         {"4 1 4 2 3 2 5 2 5", "1 4 1 3 2 3 2 5 2", "4 1 4 2 3 2 5 2 5", "4 1 4 2 3 2 5 2 5",
          "3 5 3 4 1 4 1 3 1", "3 5 3 4 2 4 3 4 3"}},
        {"lines on both grids of the swap", {"1 2 1 1", "2 1 2 2", "1 2 4 5"}},
        {"holes, locks and special fruits",
         {"1 1/c 2 1 1/i1", "2 3 ./s1 2 2", "1h 1 2 1v 1", "* 2 1 2 *", "2 # 1 1a 3"}},
    };
    for (const auto& [name, picture] : cases) {
        makeBoard(picture);
        // Two empty lists would match as well; asking for more than 0 makes sure the picture
        // offers moves to compare.
        EXPECT_GT(expectMovesMatchTheAnalysis(*board().battle(), name), 0u) << name;
    }
}

TEST_F(BattleMoveSearchTest, ScoresAsTheAnalysisDoesOnRandomFullBoards) {
    // Few colours make long lines and crossings; a few blocks, holes and special fruits.
    std::mt19937 random(11);
    const std::vector<std::string> extras = {"", "", "", "", "", "", "/c", "/i1", "h", "v", "a"};
    for (int round = 0; round < 16; ++round) {
        // Runs through 2, 3, 4 and 5 colours, four rounds each.
        const int colours = 2 + round % 4;
        makeBoard(randomBoardPicture(random, colours, 50, extras));
        // The count is not asked for here, as a random board may have no move.
        expectMovesMatchTheAnalysis(*board().battle(), "round " + std::to_string(round));
    }
}

} // namespace
