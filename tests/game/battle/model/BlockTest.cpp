#include "support/BoardFixture.h"

#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/BattleResetBlocksEvent.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/BlockRemoveHandler.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/Mud.h"
#include "game/battle/model/PurpleCirrus.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Blocks = BattleTest;

void detonate(BattleBoard& board, int x, int y) {
    BattleGridDetonatedEvent::create(board.grid(x, y), nullptr)->happen();
}

TEST_F(Blocks, TheFactoryMakesEveryKindWithItsFlags) {
    const struct {
        unsigned id;
        bool settable, moveable, joinable, fruitRemovable, perRound;
        int hits;
    } cases[] = {
        {2110, true, false, true, false, false, 1},   // vine
        {2120, true, false, false, false, true, 1},   // cockroach
        {2130, true, true, true, true, false, 1},     // ice 0 still needs one hit
        {2133, true, true, true, true, false, 3},     // ice 3
        {2140, true, false, true, false, true, 1},    // purple vine
        {2212, false, false, false, false, false, 2}, // snow 2
        {2220, false, false, false, false, true, 1},  // mud
    };
    for (const auto& c : cases) {
        RefPtr<Block> block = Block::createBlock(c.id);
        ASSERT_TRUE(block) << c.id;
        EXPECT_EQ(block->getElementId(), c.id);
        EXPECT_EQ(block->getCellSettableAndReserable(), c.settable) << c.id;
        EXPECT_EQ(block->getCellMoveable(), c.moveable) << c.id;
        EXPECT_EQ(block->getGroupJoinable(), c.joinable) << c.id;
        EXPECT_EQ(block->getFruitRemoveableWhenBlockLevelDecrease(), c.fruitRemovable) << c.id;
        EXPECT_EQ(block->getNeedResetPerRound(), c.perRound) << c.id;
        ASSERT_TRUE(block->getRemoveHandler()) << c.id;
        EXPECT_EQ(block->getRemoveHandler()->getCurrentLevel(), c.hits) << c.id;
    }
    for (unsigned id : {2150u, 2230u, 2300u}) {
        EXPECT_FALSE(Block::createBlock(id)) << id;
    }
}

TEST_F(Blocks, EachHitScoresAndTheLastBreaksTheBlock) {
    makeBoard({"./s3"});
    for (int i = 0; i < 3; ++i) {
        detonate(board(), 0, 0);
    }
    EXPECT_BOARD(board(), {"."});
    EXPECT_EQ(events.lines(), (std::vector<std::string>{
                                  "score 50 0,0", "hit 2213 0,0", "detonate 0,0", "score 50 0,0",
                                  "hit 2213 0,0", "detonate 0,0", "score 50 0,0", "break 2213 0,0",
                                  "hit 2213 0,0", "detonate 0,0"}));
    EXPECT_EQ(board().battle()->getScore(), 150);
}

TEST_F(Blocks, ADetonatedIceTakesOneHitAndItsFruitLeaves) {
    // The detonation hits the ice; its this-grid handler ignores a removal by detonation.
    makeBoard({"1/i2"});
    detonate(board(), 0, 0);
    EXPECT_BOARD(board(), {"./i1"});
    EXPECT_EQ(events.lines(),
              (std::vector<std::string>{"score 60 0,0", "remove 1 0,0", "score 100 0,0",
                                        "hit 2132 0,0", "detonate 0,0"}));
}

TEST_F(Blocks, ALineThroughAVineHitsTheVineAndLeavesItsFruit) {
    // The snow above the vine is beside the kept fruit only, which does not hit it.
    makeBoard({"3 ./s1 4", "2 2/c 2"});
    board().removeGroups(board().groupsAt(0, 0));
    EXPECT_BOARD(board(), {"3 ./s1 4", ". 2 ."});
    EXPECT_EQ(events.lines(),
              (std::vector<std::string>{"score 60 0,0", "remove 0 0,0", "remove 0 1,0 kept",
                                        "score 40 1,0", "break 2110 1,0", "hit 2110 1,0",
                                        "remove 0 2,0"}));
}

TEST_F(Blocks, OnlyTheTopBlockOfAStackTakesTheHitOfARemoval) {
    // A vine over an ice: the first line breaks the vine and keeps the fruit; the ice under
    // it, hidden until then, is not hit by the same removal. The next line breaks the ice.
    makeBoard({"2 2/i1c 2"});
    board().removeGroups(board().groupsAt(0, 0));
    EXPECT_BOARD(board(), {". 2/i1 ."});
    EXPECT_EQ(events.linesStartingWith("hit"), (std::vector<std::string>{"hit 2110 1,0"}));
    board().grid(0, 0)->setCell(Fruit::createFruit(1102));
    board().grid(2, 0)->setCell(Fruit::createFruit(1102));
    board().removeGroups(board().groupsAt(0, 0));
    EXPECT_BOARD(board(), {". . ."});
    EXPECT_EQ(events.linesStartingWith("hit"),
              (std::vector<std::string>{"hit 2110 1,0", "hit 2131 1,0"}));
}

TEST_F(Blocks, SideHandlersCountOneHitPerRemovedFruitThatSharesAnEdge) {
    const struct {
        Picture picture;
        std::vector<std::pair<int, int>> lines; // start of each removed line
        const char* snowAfter;
    } cases[] = {
        // A line running along the snow's lower edge: one fruit beside it.
        {{"4 5 4", "5 ./s3 4", "1 1 1"}, {{0, 0}}, "./s2"},
        // A line ending next to it.
        {{"4 5 4 0", "5 ./s3 3 3 3", "1 2 0 1 2"}, {{2, 1}}, "./s2"},
        // Only diagonal neighbours: no hit.
        {{"5 0 4 4 4", "5 ./s3 0", "1 2 0"}, {{2, 2}}, "./s3"},
        // Two lines, one fruit of each beside it.
        {{"1 1 1", "5 ./s3 4", "2 2 2"}, {{0, 0}, {0, 2}}, "./s1"},
    };
    for (const auto& c : cases) {
        makeBoard(c.picture);
        FruitGroupList groups;
        for (const auto& [x, y] : c.lines) {
            for (const auto& group : board().groupsAt(x, y)) {
                groups.push_back(group);
            }
        }
        board().removeGroups(groups);
        const int level = board().grid(1, 1)->getTopBlock()->getRemoveHandler()->getCurrentLevel();
        EXPECT_EQ("./s" + std::to_string(level), c.snowAfter) << board().picture();
    }
}

TEST_F(Blocks, TheSideAndDetonationHandlerIsAlsoHitByDetonationsBeside) {
    useBlockRecords(R"({"Block": {"columnNames": ["keyId", "score", "removeType"],
        "2211": [2211, 50, 2], "2212": [2212, 50, 3]}})");
    makeBoard({"./s1 1 ./s2"});
    detonate(board(), 1, 0);
    EXPECT_BOARD(board(), {"./s1 . ./s1"});
}

TEST_F(Blocks, ABlockWithoutRecordOrHandlerIgnoresHits) {
    useBlockRecords(R"({"Block": {"columnNames": ["keyId", "score", "removeType"],
        "2211": [2211, 50, 9]}})");
    testing_support::LogCapture log;
    makeBoard({"./s1 ./s2"});
    EXPECT_TRUE(log.contains("Block", "block 2212 has no record"));
    detonate(board(), 0, 0);
    detonate(board(), 1, 0);
    EXPECT_BOARD(board(), {"./s1 ./s2"});
    EXPECT_EQ(board().battle()->getScore(), 0);
}

TEST_F(Blocks, MudSpreadsOntoOneFreeFruitBesideAnyMud) {
    // Candidates in key order: (1,1) beside the first mud, then (2,0) and (1,1) beside the
    // second; the vine-locked fruit at (0,0) is not free.
    makeBoard({"./m 1 ./m", "2/c 3 4"});
    random.push({1});
    Mud::resetMud();
    EXPECT_EQ(random.draws(), (std::vector<std::string>{"3"}));
    EXPECT_BOARD(board(), {"./m 1 ./m", "2/c 3 ./m"});
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"swallow 2,0", "mud 2,0"}));
}

TEST_F(Blocks, NoSpreadingInARoundThatRemovedOne) {
    makeBoard({"./m 1", "./p 2"});
    Mud::_isMudRemoved = true;
    PurpleCirrus::_isPurpleCurrierRemoved = true;
    Mud::resetMud();
    PurpleCirrus::resetPurpleCirrus();
    EXPECT_TRUE(random.draws().empty());
    EXPECT_BOARD(board(), {"./m 1", "./p 2"});
}

TEST_F(Blocks, APurpleVineGrowsOntoAFruitAndLocksIt) {
    makeBoard({"1/p 2 3/c"});
    PurpleCirrus::resetPurpleCirrus();
    EXPECT_EQ(random.draws(), (std::vector<std::string>{"1"}));
    EXPECT_BOARD(board(), {"1/p 2/p 3/c"});
}

TEST_F(Blocks, CockroachesWalkInTurnAndNeverOntoATakenGrid) {
    makeBoard({"2/r 3 4/r"});
    BattleResetBlocksEvent::create()->happen();
    EXPECT_EQ(random.draws(), (std::vector<std::string>{"1"}));
    EXPECT_BOARD(board(), {"2 3/r 4/r"});
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"roach 0,0>1,0"}));
}

TEST_F(Blocks, ACockroachWithoutAFreeFruitBesideStaysPut) {
    makeBoard({"#   B   1/c", "2/r 3/r ./s1"});
    BattleResetBlocksEvent::create()->happen();
    EXPECT_TRUE(random.draws().empty());
    EXPECT_BOARD(board(), {"# B 1/c", "2/r 3/r ./s1"});
}

TEST_F(Blocks, ABrokenBlockNoLongerActs) {
    // A cockroach hit down is still held by the removal event until the frame ends; it must
    // neither walk nor be hit again.
    makeBoard({"5 4", "2/r 3"});
    detonate(board(), 0, 0);
    EXPECT_BOARD(board(), {"5 4", "2 3"});
    BattleResetBlocksEvent::create()->happen();
    EXPECT_TRUE(random.draws().empty());
    EXPECT_BOARD(board(), {"5 4", "2 3"});
}

} // namespace
