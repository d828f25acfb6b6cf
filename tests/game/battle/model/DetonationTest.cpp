/*
 * Detonations and combinations of special fruits run on small drawn boards, and the cells left
 * over, the logged events and the score are compared with worked results. Single detonations start
 * in scoop; combinations come from analizeIrregularFruitGroup and are carried out by a
 * BattleRemoveGridsGroupEvent. Pictures are written top row first while coordinates count from the
 * bottom left, so in a two-row picture (4,1) lies in the first string. Conversions take time, so
 * those tests advance the clock with runFor before they look.
 */
#include "support/BoardFixture.h"

#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/BattleRemoveGridsGroupEvent.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/GridGroupSameColor.h"
#include "game/battle/model/SpecialFruit.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Detonation = BattleTest;

// The removals are finished when happen() returns, so callers check the board on the next line.
// The coordinates must name a grid and not a hole.
void scoop(BattleBoard& board, int x, int y) {
    BattleGridDetonatedEvent::create(board.grid(x, y), nullptr)->happen();
}

TEST_F(Detonation, ALineFruitClearsItsRowOnceAndHitsTheBlockUnderItOnce) {
    makeBoard({"1 2 # 3 0h/i1 4 5 1 2", "3 4 5 0 1 2 3 4 5"});
    scoop(board(), 4, 1);
    EXPECT_BOARD(board(), {". . # . . . . . .", "3 4 5 0 1 2 3 4 5"});
    // The row goes from left to right and passes over the hole at (2,1); the line fruit at the
    // centre leaves last.
    EXPECT_EQ(
        events.linesStartingWith("remove"),
        (std::vector<std::string>{"remove 1 0,1", "remove 1 1,1", "remove 1 3,1", "remove 1 5,1",
                                  "remove 1 6,1", "remove 1 7,1", "remove 1 8,1", "remove 1 4,1"}));
    EXPECT_EQ(events.linesStartingWith("hit"), (std::vector<std::string>{"hit 2131 4,1"}));
    // Eight fruits at 60 each plus 100 for the one ice level, 580 in all. A second hit on the ice
    // would show here as well as in the log.
    EXPECT_EQ(board().battle()->getScore(), 8 * 60 + 100);
}

TEST_F(Detonation, AnAreaFruitInACornerClearsTheClippedDiamond) {
    makeBoard({"0 1 2 3", "4 5 0 1", "2 3 4 5", "1a 0 1 2"});
    scoop(board(), 0, 0);
    // Grid 0,0 appears twice: scoop reports it first, and the area reports its own centre last.
    // The six grids are those at most two steps away, counting columns plus rows.
    EXPECT_EQ(
        events.linesStartingWith("detonate"),
        (std::vector<std::string>{"detonate 0,0", "detonate 1,0", "detonate 2,0", "detonate 0,1",
                                  "detonate 1,1", "detonate 0,2", "detonate 0,0"}));
    EXPECT_EQ(board().cells(), BattleBoard::layout({"0 1 2 3", ". 5 0 1", ". . 4 5", ". . . 2"}));
}

TEST_F(Detonation, ASpecialFruitInsideADetonationGoesOffInsideItsDispatch) {
    makeBoard({"0 5 1 2", "3 4 2 0", "1h 0 2v 4"});
    scoop(board(), 0, 0);
    // The inner group is logged first because the vertical fruit at (2,0) finishes while the row
    // of the outer one is still being worked through.
    EXPECT_EQ(events.linesStartingWith("group"),
              (std::vector<std::string>{"group 5101 2,0", "group 5101 0,0"}));
    EXPECT_EQ(board().cells(), BattleBoard::layout({"0 5 . 2", "3 4 . 0", ". . . ."}));
}

TEST_F(Detonation, TwoVerticalLineFruitsClearARowAndAColumnAtTheAskedFruit) {
    makeBoard({"0 1 2 3", "4 1v 2v 5", "1 2 3 4"});
    RefPtr<GridGroup> group =
        board().battle()->analizeIrregularFruitGroup(board().grid(1, 1), board().grid(2, 1));
    // ASSERT stops the test here, because the lines below dereference the group.
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getKeyId(), 5201);
    // The second argument is the asked fruit and becomes the centre, so row 1 and column 2 are
    // cleared although both fruits are vertical.
    EXPECT_EQ(at(group->getCenterGrid()), "2,1");
    BattleRemoveGridsGroupEvent::create(group)->happen();
    EXPECT_EQ(board().cells(), BattleBoard::layout({"0 1 . 3", ". . . .", "1 2 . 4"}));
    // The two special fruits leave silently, at the end.
    EXPECT_EQ(events.linesStartingWith("remove 2"),
              (std::vector<std::string>{"remove 2 2,1", "remove 2 1,1"}));
    // Only 4 and 5 in the row and 2 and 3 in the column score; the two special fruits add nothing.
    EXPECT_EQ(board().battle()->getScore(), 4 * 60);
}

TEST_F(Detonation, AMultiColourFruitWithAPlainFruitDetonatesThatColour) {
    makeBoard({"3 1 3", "* 3 0", "2 3 1"});
    RefPtr<GridGroup> group =
        board().battle()->analizeIrregularFruitGroup(board().grid(1, 1), board().grid(0, 1));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getKeyId(), 5100);
    BattleRemoveGridsGroupEvent::create(group)->happen();
    // All four fruits of colour 3 are gone, including the one at (1,1) that was the partner.
    EXPECT_EQ(board().cells(), BattleBoard::layout({". 1 .", ". . 0", "2 . 1"}));
    EXPECT_EQ(events.linesStartingWith("remove 2"), (std::vector<std::string>{"remove 2 0,1"}));
}

TEST_F(Detonation, AMultiColourFruitWithAnAreaConvertsTheColourOneByOne) {
    makeBoard({"2 1 2", "* 2a 0", "2 3 1"});
    RefPtr<GridGroup> group =
        board().battle()->analizeIrregularFruitGroup(board().grid(1, 1), board().grid(0, 1));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getKeyId(), 5102);
    BattleRemoveGridsGroupEvent::create(group)->happen();
    // The multi-colour fruit leaves at once; each blue fruit turns 0.2 s after the previous
    // one and appears 0.6 s after it turned.
    EXPECT_EQ(board().cells(), BattleBoard::layout({"2 1 2", ". 2a 0", "2 3 1"}));
    // By 0.55 s nothing has appeared. At 0.70 s the time lies between the first fruit at 0.6 s and
    // the second at 0.8 s, so exactly one has changed.
    testing_support::runFor(0.55f);
    EXPECT_TRUE(events.linesStartingWith("convert").empty());
    testing_support::runFor(0.15f);
    EXPECT_EQ(board().cells(), BattleBoard::layout({"2 1 2", ". 2a 0", "2a 3 1"}));
    testing_support::runFor(1.0f);
    EXPECT_EQ(board().cells(), BattleBoard::layout({"2a 1 2a", ". 2a 0", "2a 3 1"}));
    // Four conversions for three plain fruits, since the area fruit at (1,1) has the same colour
    // and is converted too.
    EXPECT_EQ(events.linesStartingWith("convert").size(), 4u);
    // Made by a conversion, they now go off one at a time, in scan order.
    EXPECT_EQ(board().battle()->analizeConvertedSpecialFruit(), board().fruit(0, 0));
}

TEST_F(Detonation, AMultiColourFruitWithALineDrawsEachDirection) {
    makeBoard({"* 4v 4"});
    // One draw for each fruit of colour 4, in scan order: 1 gives vertical and 0 horizontal. The
    // fruit that is already vertical draws as well.
    random.push({1, 0});
    RefPtr<GridGroup> group =
        board().battle()->analizeIrregularFruitGroup(board().grid(1, 0), board().grid(0, 0));
    BattleRemoveGridsGroupEvent::create(group)->happen();
    testing_support::runFor(1.0f);
    EXPECT_EQ(board().cells(), BattleBoard::layout({". 4v 4h"}));
    // A draw from zero is logged by its upper bound alone, so "2" means a choice between 0 and 1.
    EXPECT_EQ(random.draws(), (std::vector<std::string>{"2", "2"}));
}

TEST_F(Detonation, TwoMultiColourFruitsSetOffTheWholeBoard) {
    makeBoard({"1 2/i2 3h", "* * 4", "5/c 0 1"});
    RefPtr<GridGroup> group =
        board().battle()->analizeIrregularFruitGroup(board().grid(0, 1), board().grid(1, 1));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getKeyId(), 5400);
    BattleRemoveGridsGroupEvent::create(group)->happen();
    // The vine broke and kept its fruit; the ice broke under the row of the line fruit.
    EXPECT_BOARD(board(), {". . .", ". . .", "5 . ."});
    // Six fruits leave at 60 each, the vine gives 40 and the ice 100 for each of its two levels,
    // 600 in all. The kept 5 and the two multi-colour fruits do not score.
    EXPECT_EQ(board().battle()->getScore(), 6 * 60 + 40 + 2 * 100);
}

TEST_F(Detonation, AMultiColourFruitSetOffByADetonationClearsARandomColour) {
    makeBoard({"0 5 5", "5 * 0", "1 5 2"});
    // The detonated fruit has no partner to name a colour, so it draws one; TearDown fails if this
    // queued 5 is not used.
    randomColors({5});
    scoop(board(), 1, 1);
    EXPECT_EQ(board().cells(), BattleBoard::layout({"0 . .", ". . 0", "1 . 2"}));
}

TEST_F(Detonation, TheCombinationTableGivesEachPairItsGroup) {
    const struct {
        const char* asked; // the special fruit on grid 2
        const char* other; // the fruit on grid 1
        int keyId;         // 0: no group
        const char* centre;
        int color; // for same-colour groups
    } pairs[] = {
        {"1h", "2v", 5201, "1,0", -1},
        {"1h", "2a", 5203, "1,0", -1},
        {"1h", "*", 5101, "0,0", 1},
        {"1v", "2", 0, "", -1},
        {"1a", "2h", 5203, "1,0", -1},
        {"1a", "2a", 5304, "1,0", -1},
        {"1a", "*", 5102, "0,0", 1},
        {"1a", "2", 0, "", -1},
        {"*", "2v", 5101, "1,0", 2},
        {"*", "2a", 5102, "1,0", 2},
        {"*", "*", 5400, "1,0", -1},
        {"*", "2", 5100, "1,0", 2},
        // A plain fruit on grid 2: the special fruit on grid 1 is asked.
        {"2", "*", 5100, "0,0", 2},
        {"2", "1h", 0, "", -1},
    };
    // The other fruit is drawn first and so stands on (0,0), the asked one on (1,0). Groups of one
    // colour are centred on the multi-colour fruit wherever it stands; the other groups are
    // centred on grid 2.
    for (const auto& p : pairs) {
        makeBoard({std::string(p.other) + " " + p.asked});
        RefPtr<GridGroup> group =
            board().battle()->analizeIrregularFruitGroup(board().grid(0, 0), board().grid(1, 0));
        const std::string name = std::string(p.asked) + " with " + p.other;
        // A pair without a group has nothing more to ask, and the rest of the loop body would
        // dereference null.
        if (!p.keyId) {
            EXPECT_FALSE(group) << name;
            continue;
        }
        ASSERT_TRUE(group) << name;
        EXPECT_EQ(group->getKeyId(), p.keyId) << name;
        EXPECT_EQ(at(group->getCenterGrid()), p.centre) << name;
        EXPECT_NE(group->getAnotherGrid(), nullptr) << name;
        // The colour is compared only when the group is of the same-colour class; rows marked -1
        // expect a different kind, which the key check above settles.
        if (auto sameColor = dynamic_cast<GridGroupSameColor*>(group.get())) {
            EXPECT_EQ(sameColor->getColor(), p.color) << name;
        }
    }
}

} // namespace
