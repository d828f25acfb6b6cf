/*
 * Checks how runs of one colour become groups, and what a group scores, removes and leaves behind.
 * An analysis starts from one grid, or from the whole board through BoardScan, and lines that
 * cross are merged into one group. The group then answers for its own removability, score, centre
 * and special fruit before removeGroups applies it. The boards are not refilled, so the pictures
 * show exactly what was taken.
 */
#include "support/BoardFixture.h"

#include "game/battle/model/BoardScan.h"
#include "game/battle/model/FruitGroupLine.h"
#include "game/battle/model/FruitGroupRightAngle.h"
#include "game/battle/model/FruitGroupSeveralLines.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/SpecialFruit.h"

#include <gtest/gtest.h>

namespace {

using Match = BattleTest;

// A group that is neither a line nor a right angle is taken to be the several-lines kind.
std::string kindOf(FruitGroup* group) {
    if (group->asLine()) {
        return "line";
    }
    return group->asRightAngle() ? "angle" : "several";
}

struct Shape {
    const char* name;
    Picture board; // as it stands after the swap
    int x, y;      // the moved fruit, where the analysis starts
    const char* kind;
    int score;
    const char* centre;
    Picture after; // once the group is removed and its special fruit placed
};

TEST_F(Match, EveryShapeMakesItsSpecialFruitAtItsCentreWithItsScore) {
    // A line of three scores 60, of four 120, of five 200. Four in a line puts its special fruit
    // where the move was made and gives it the direction across the line; five puts it in the
    // middle, wherever the move was. Two lines of three that cross score 200 and put an area fruit
    // at the crossing. With a line of five the scores add up, 200 + 60 = 260, and the middle of
    // the five wins over the crossing.
    const Shape shapes[] = {
        {"five across, moved in the middle",
         {"1 1 1 1 1"},
         2,
         0,
         "line",
         200,
         "2,0",
         {". . * . ."}},
        {"four across, moved at the left end",
         {"2 2 2 2 0"},
         0,
         0,
         "line",
         120,
         "0,0",
         {"2v . . . 0"}},
        {"four up", {"4", "4", "4", "4"}, 0, 0, "line", 120, "0,0", {".", ".", ".", "4h"}},
        {"five up, moved at the top",
         {"5", "5", "5", "5", "5"},
         0,
         4,
         "line",
         200,
         "0,2",
         {".", ".", "*", ".", "."}},
        {"three across", {"0 0 0 1"}, 1, 0, "line", 60, "1,0", {". . . 1"}},
        {"T of three across and three down, moved at the junction",
         {"3 3 3", "0 3 0", "1 3 1"},
         1,
         2,
         "angle",
         200,
         "1,2",
         {". 3a .", "0 . 0", "1 . 1"}},
        {"plus of three across and three up and down, moved at the crossing",
         {"0 2 1", "2 2 2", "1 2 0"},
         1,
         1,
         "angle",
         200,
         "1,1",
         {"0 . 1", ". 2a .", "1 . 0"}},
        {"L of three across and two down",
         {"4 4 4", "4 0 1", "2 1 0"},
         0,
         2,
         "angle",
         60,
         "0,2",
         {". . .", "4 0 1", "2 1 0"}},
        {"cross of five across and three down",
         {"5 5 5 5 5", "0 5 1 1 0", "2 5 0 0 2"},
         1,
         2,
         "angle",
         260,
         "2,2",
         {". . * . .", "0 . 1 1 0", "2 . 0 0 2"}},
    };
    for (const Shape& s : shapes) {
        makeBoard(s.board);
        FruitGroupList groups = board().groupsAt(s.x, s.y);
        // Lines that share the moved fruit must come back merged, not as one group each.
        ASSERT_EQ(groups.size(), 1u) << s.name;
        FruitGroup* group = groups.front();
        EXPECT_EQ(kindOf(group), s.kind) << s.name;
        EXPECT_TRUE(group->checkRemovable()) << s.name;
        EXPECT_EQ(group->analizeScore(), s.score) << s.name;
        // This has to run before the centre is read, since it settles where the special fruit
        // goes.
        group->analizeSpecialFruit();
        EXPECT_EQ(at(group->getCenterGrid()), s.centre) << s.name;
        // Taking the difference keeps the check to the points of this one removal.
        const int before = board().battle()->getScore();
        board().removeGroups(groups);
        EXPECT_EQ(board().battle()->getScore() - before, s.score) << s.name;
        EXPECT_EQ(board().picture(), BattleBoard::layout(s.after)) << s.name;
    }
}

TEST_F(Match, SquaresAndBrokenLinesAreNotRemovable) {
    // The square has lines of two only. In the other boards something between the two pairs keeps
    // them from joining into five.
    const Picture boards[] = {
        {"1 1", "1 1"},   {"1 1 # 1 1"},   {"1 1 B 1 1"},
        {"1 1 ./s1 1 1"}, {"1 1 1/r 1 1"}, {"1 1 * 1 1"},
    };
    for (const Picture& picture : boards) {
        makeBoard(picture);
        // Having no group at all is accepted too; what matters is that none can be removed.
        for (const auto& group : board().groupsAt(0, 0)) {
            EXPECT_FALSE(group->checkRemovable()) << picture.back();
        }
        FruitGroupList removable;
        // The scan covers the whole board, so the pair on the far side is tried as well.
        BoardScan::collectRemovableGroups(*board().battle(), removable);
        EXPECT_TRUE(removable.empty()) << picture.back();
    }
}

TEST_F(Match, AVineLockedFruitStillCompletesALine) {
    makeBoard({"1 1/c 1"});
    FruitGroupList groups = board().groupsAt(0, 0);
    ASSERT_EQ(groups.size(), 1u);
    // The vine holds the fruit in its grid but does not take it out of the matching.
    EXPECT_TRUE(groups.front()->checkRemovable());
}

TEST_F(Match, TheBoardScanMeetsEachLineOnceAndMergesCrossingsIntoOneShape) {
    makeBoard({"1 1 1", "1 0 1", "1 0 1"});
    FruitGroupList groups;
    BoardScan::collectRemovableGroups(*board().battle(), groups);
    ASSERT_EQ(groups.size(), 1u);
    FruitGroup* shape = groups.front();
    EXPECT_EQ(kindOf(shape), "several");
    // Three lines of three share two corners: 9 - 2 = 7 fruits, each listed once.
    EXPECT_EQ(shape->getFruits().size(), 7u);
    // Two angles, each of two lines of three: an area fruit each; the first one wins.
    EXPECT_EQ(shape->analizeScore(), 400);
    board().removeGroups(groups);
    // Both corners earn their 200 points, but just one area fruit is placed, at (2,2); the corner
    // at (0,2) is left empty.
    EXPECT_BOARD(board(), {". . 1a", ". 0 .", ". 0 ."});
}

TEST_F(Match, ALineFoundFromEachOfItsFruitsEndsAsOneGroup) {
    makeBoard({"2 2 2 2"});
    FruitGroupList groups;
    for (int x = 0; x < 4; ++x) {
        // The same list goes into each call, so a line found again from another of its fruits
        // joins the group already there instead of adding a second one.
        board().battle()->analizeFruitGroup(groups, board().grid(x, 0), {0, 1, 2, 3}, 9);
    }
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front()->getFruits().size(), 4u);
}

TEST_F(Match, LinesStartOnlyAtJoinableFruitsOfAColour) {
    makeBoard({"* * 1/r 1 B"});
    Battle* battle = board().battle();
    // These are a multi-colour fruit, a fruit under the r block and a bug. The multi-colour fruit
    // gets no line even with another one beside it.
    for (int x : {0, 2, 4}) {
        EXPECT_FALSE(battle->analizeFruitGroup(board().grid(x, 0), Battle::kRight, 9)) << x;
    }
    EXPECT_FALSE(battle->analizeFruitGroup(nullptr, Battle::kRight, 9));
    // maxLength bounds the walk.
    makeBoard({"3 3 3 3"});
    EXPECT_EQ(board()
                  .battle()
                  ->analizeFruitGroup(board().grid(0, 0), Battle::kRight, 3)
                  ->getFruits()
                  .size(),
              3u);
}

TEST_F(Match, HintsListTheFruitsThatWouldGo) {
    makeBoard({"4 4 4", "4 0 1", "2 1 0"});
    FruitList hint;
    board().groupsAt(0, 2).front()->getRemoveableFruits(hint);
    std::vector<std::string> grids;
    for (const auto& fruit : hint) {
        grids.push_back(at(fruit->getGrid()));
    }
    // The 4 at (0,1) belongs to the group, but its line has just two fruits, so the hint leaves it
    // out.
    EXPECT_EQ(grids, (std::vector<std::string>{"0,2", "1,2", "2,2"}));
    FruitGroupLineList lines;
    board().groupsAt(0, 2).front()->getRemovebleLines(lines);
    // For the same reason one of the two lines of the angle is returned.
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
