/*
 * Checks the four kinds of level target: a score, removals by key id, expelled bugs and a cleared
 * board. A target is made from a type and a list string, started, and then fed by detonation or
 * score events, or asked directly for refill cells. Changes of the remaining counts are recorded
 * as text lines whose order is compared. Finishing a target must restore its counts and stop it
 * from listening. The last test plays a bug through the gate of a whole fixture level.
 */
#include "LevelFixture.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/BattleRemainderTargetChangeEvent.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/LevelTargetKillBug.h"
#include "game/battle/model/LevelTargetRemove.h"
#include "game/battle/model/LevelTargetRemoveAll.h"
#include "game/battle/model/LevelTargetScore.h"

#include <gtest/gtest.h>

namespace {

// A target followed through the board's events from its level start to its finish.
class TargetTest : public BattleTest {
protected:
    // Each line holds the entry's index, its remaining count and the source grid: "target 0 1 0,0"
    // means that entry 0 has one left after a removal at x 0, y 0.
    TargetTest() {
        events.watch<BattleRemainderTargetChangeEvent>([](auto* e) {
            return "target " + std::to_string(e->getTargetIndex()) + " " +
                   std::to_string(e->getRemainderCount()) + " " + at(e->getSourceGrid());
        });
    }
    // Several tests end with the target still counting. Finishing it here stops that before the
    // board goes.
    ~TargetTest() override {
        if (target) {
            target->onLevelFinish();
        }
    }

    // The type and text must describe a T, because the cast on return is unchecked. The fixture's
    // RefPtr owns the target; the pointer is only borrowed.
    template <typename T>
    T* start(int type, const std::string& text) {
        target = LevelTarget::createLevelTarget(type, text);
        EXPECT_NE(dynamic_cast<T*>(target.get()), nullptr) << text;
        target->onLevelStart();
        return static_cast<T*>(target.get());
    }
    // Raises the detonation event itself, with no further source given, so that a test can choose
    // the exact order of the removals.
    void detonate(int x, int y) {
        BattleGridDetonatedEvent::create(board().grid(x, y), nullptr)->happen();
    }
    std::vector<std::string> targetLines() const { return events.linesStartingWith("target"); }

    RefPtr<LevelTarget> target;
};

TEST(LevelTargetFactory, TheTypeChoosesTheTargetAndUnusableListsGiveNone) {
    engine::PoolScope pool;
    // A made value of -1 means no target. A score list must be a single number, so "5000," fails
    // as a whole. A removal list drops its bad entries and fails when none is left. Type 3 does
    // not look at its list.
    const struct {
        int type;
        const char* list;
        int made;
    } cases[] = {
        {0, "5000", LevelTarget::kScore},
        {0, "", -1},
        {0, "5000,", -1},
        {0, "lots", -1},
        {1, "1103:0:30,2130:1:10", LevelTarget::kRemove},
        {1, "1103:0:30,bad,2130:1", LevelTarget::kRemove},
        {1, "1103:0", -1},
        {1, "x:y:z", -1},
        {2, "0,5,10", LevelTarget::kKillBug},
        {2, "a,b", -1},
        {3, "anything", LevelTarget::kRemoveAll},
        {4, "1", -1},
        {-1, "", -1},
    };
    for (const auto& c : cases) {
        RefPtr<LevelTarget> target = LevelTarget::createLevelTarget(c.type, c.list);
        EXPECT_EQ(target ? target->getType() : -1, c.made) << c.type << " \"" << c.list << "\"";
    }
    // "bad" is no entry and "2130:1" lacks its count, so 1103:0:30 alone is kept.
    auto mixed = LevelTarget::createLevelTarget(1, "1103:0:30,bad,2130:1");
    EXPECT_EQ(static_cast<LevelTargetRemove*>(mixed.get())->getRemoveTargetDatas().size(), 1u);
}

TEST_F(TargetTest, AScoreTargetCompletesAtItsScoreAndStaysCompleteUntilTheFinish) {
    makeBoard({"1"});
    auto* score = start<LevelTargetScore>(0, "5000");
    EXPECT_EQ(score->getScore(), 5000);
    // The events carry changes, not totals: 4999 + 1 reaches 5000 exactly, which is enough.
    BattleScoreChangeEvent::create(4999, nullptr)->happen();
    EXPECT_FALSE(score->getIsTargetComplete());
    BattleScoreChangeEvent::create(1, nullptr)->happen();
    EXPECT_TRUE(score->getIsTargetComplete());
    // The sum falls back to 2000, but a target once complete stays so until the level finishes.
    BattleScoreChangeEvent::create(-3000, nullptr)->happen();
    EXPECT_TRUE(score->getIsTargetComplete());
    score->onLevelFinish();
    EXPECT_FALSE(score->getIsTargetComplete());
    // 9000 would be well over the target; it does not count because the finished target no longer
    // listens.
    BattleScoreChangeEvent::create(9000, nullptr)->happen();
    EXPECT_FALSE(score->getIsTargetComplete());
}

// The ignored digit is counted from the right, starting at 1, and 0 ignores none. 1113 against
// 1103 differs in the second digit and so matches with 2 but not with 0. An ignored position of 9
// lies outside the number and changes nothing. The pair 11103 and 1103 shows that a fifth digit is
// not compared.
TEST(LevelTargetRemoveDigits, EveryDigitButTheIgnoredOneMustMatch) {
    const struct {
        int id;
        int targetId;
        int ignored;
        bool matched;
    } cases[] = {{1103, 1103, 0, true},  {1113, 1103, 0, false}, {1113, 1103, 2, true},
                 {2133, 2130, 1, true},  {2143, 2130, 1, false}, {2130, 2130, 1, true},
                 {5101, 5101, 0, true},  {5201, 5101, 0, false}, {1103, 2103, 4, true},
                 {11103, 1103, 0, true}, {1103, 1103, 9, true},  {1100, 1103, 0, false}};
    for (const auto& c : cases) {
        // The struct takes the ignored digit third, while the list string has it second, as in
        // "1103:0:30".
        LevelTargetRemove::RemoveTargetData entry{c.targetId, 1, c.ignored, 1};
        EXPECT_EQ(LevelTargetRemove::isTargetIdMatched(c.id, entry), c.matched)
            << c.id << " against " << c.targetId << " ignoring " << c.ignored;
    }
}

TEST_F(TargetTest, ARemovalTargetCountsFruitsAndBrokenBlocksUntilEveryEntryIsDone) {
    // From x 0 to 3: a fruit 3, a fruit 3 under one layer of ice, a fruit 2, and a fruit 3 under
    // two layers. Fruit 3 has the key id 1103.
    makeBoard({"3 3/i1 2 3/i2"});
    auto* remove = start<LevelTargetRemove>(1, "1103:0:2,2130:1:1");
    // A fruit 2 matches no entry, so this detonation leaves no line in the list below.
    detonate(2, 0);
    detonate(0, 0);
    EXPECT_FALSE(remove->getIsTargetComplete());
    // An ice that is only hit does not count; the one that breaks does.
    detonate(3, 0);
    detonate(1, 0);
    EXPECT_TRUE(remove->getIsTargetComplete());
    // The third fruit is reported as -1 although two were asked for: the event goes on below zero.
    // At x 1 the fruit is counted before the ice around it, hence entry 0 before entry 1.
    EXPECT_EQ(targetLines(), (std::vector<std::string>{"target 0 1 0,0", "target 0 0 3,0",
                                                       "target 0 -1 1,0", "target 1 0 1,0"}));
    // The stored count stops at 0, unlike the number in the event.
    EXPECT_EQ(remove->getRemoveTargetDatas()[0].remaining, 0);
    // The finish restores the counts and stops the counting.
    remove->onLevelFinish();
    EXPECT_FALSE(remove->getIsTargetComplete());
    EXPECT_EQ(remove->getRemoveTargetDatas()[0].remaining, 2);
    EXPECT_EQ(remove->getRemoveTargetDatas()[1].remaining, 1);
    // A fresh matching fruit is needed here, since the first one is gone; an empty grid would
    // prove nothing about the counting.
    board().grid(0, 0)->setCell(makeCellFromToken("3"));
    detonate(0, 0);
    EXPECT_EQ(targetLines().size(), 4u);
}

TEST_F(TargetTest, OneRemovalCountsForEveryEntryItMatches) {
    makeBoard({"3 3 3"});
    // The second entry ignores the last digit, so 1103 fits 1100 as well. Each fruit 3 lowers both
    // entries: first to 0 and 1, then to -1 and 0.
    auto* remove = start<LevelTargetRemove>(1, "1103:0:1,1100:1:2");
    detonate(0, 0);
    EXPECT_FALSE(remove->getIsTargetComplete());
    detonate(1, 0);
    EXPECT_TRUE(remove->getIsTargetComplete());
    EXPECT_EQ(targetLines(), (std::vector<std::string>{"target 0 0 0,0", "target 1 1 0,0",
                                                       "target 0 -1 1,0", "target 1 0 1,0"}));
}

TEST_F(TargetTest, LineDetonationsOfBothDirectionsShareTheirKeyId) {
    // A horizontal-line and a vertical-line fruit each set off a width-1 line: key id 5101.
    makeBoard({"3v 4 5", "3h 1 2"});
    auto* remove = start<LevelTargetRemove>(1, "5101:0:2");
    // The last row of the picture is y 0, so this is the 3h. Its line runs along the row and
    // leaves the 3v above for the next step, which is why one line is recorded so far.
    detonate(0, 0);
    EXPECT_EQ(targetLines(), (std::vector<std::string>{"target 0 1 0,0"}));
    detonate(0, 1);
    EXPECT_TRUE(remove->getIsTargetComplete());
}

TEST_F(TargetTest, ClearingTheBoardCompletesWithBugsLeftAndRefillsBringBugs) {
    makeBoard({"1 2h B"});
    auto* removeAll = start<LevelTargetRemoveAll>(3, "");
    // The 2h is still on the board, so clearing the first fruit is not enough.
    detonate(0, 0);
    EXPECT_FALSE(removeAll->getIsTargetComplete());
    // The special fruit goes off along its row; the bug stays.
    detonate(1, 0);
    EXPECT_TRUE(board().cell(2, 0)->isBug());
    EXPECT_TRUE(removeAll->getIsTargetComplete());
    // This target supplies a new bug for each refill cell, so a refill cannot put back fruits that
    // would have to be cleared again.
    RefPtr<MoveableCell> first = removeAll->refreshMovecell();
    RefPtr<MoveableCell> second = removeAll->refreshMovecell();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isBug());
    EXPECT_TRUE(second->isBug());
    EXPECT_NE(first, second);
    removeAll->onLevelFinish();
    EXPECT_FALSE(removeAll->getIsTargetComplete());
}

TEST_F(TargetTest, BugsAreReleasedAtTheirMoveThresholds) {
    makeBoard({"1"});
    Battle* battle = board().battle();
    auto* bugs = start<LevelTargetKillBug>(2, "0,5,10");
    // The number of bugs is the number of thresholds in the list.
    EXPECT_EQ(bugs->getTargetBugCount(), 3);
    EXPECT_EQ(bugs->getRemaindBugCount(), 3);
    // Threshold 0: the first cell asked for is a bug, the next ones are not.
    RefPtr<MoveableCell> first = bugs->refreshMovecell();
    ASSERT_TRUE(first && first->isBug());
    // Asking again without a further move gives null: each threshold releases one bug.
    EXPECT_EQ(bugs->refreshMovecell(), nullptr);
    battle->setMovesUsed(4);
    EXPECT_EQ(bugs->refreshMovecell(), nullptr);
    battle->setMovesUsed(5);
    RefPtr<MoveableCell> second = bugs->refreshMovecell();
    ASSERT_TRUE(second && second->isBug());
    EXPECT_NE(first, second);
    EXPECT_EQ(bugs->refreshMovecell(), nullptr);
    // Move 10 itself was skipped. The threshold asks for at least that many moves, so the bug is
    // still released at 12.
    battle->setMovesUsed(12);
    EXPECT_NE(bugs->refreshMovecell(), nullptr);
    // All three are out: nothing more, whatever happens.
    bugs->onBugExpeled(static_cast<Bug*>(first.get()));
    // An expelled bug would normally call for the next one at once, but none is left to release.
    // With one of three expelled, the target still needs two.
    EXPECT_EQ(bugs->refreshMovecell(), nullptr);
    EXPECT_EQ(bugs->getRemaindBugCount(), 2);
    EXPECT_FALSE(bugs->getIsTargetComplete());
}

TEST_F(TargetTest, AnExpelledBugMakesTheNextNewCellABugEvenBeforeItsThreshold) {
    makeBoard({"1"});
    Battle* battle = board().battle();
    auto* bugs = start<LevelTargetKillBug>(2, "0,5,10");
    RefPtr<MoveableCell> first = bugs->refreshMovecell();
    battle->setMovesUsed(3);
    // At move 3 the threshold of 5 is not reached; the expulsion alone makes the next bug due.
    bugs->onBugExpeled(static_cast<Bug*>(first.get()));
    EXPECT_TRUE(bugs->getIsBugExpeled());
    RefPtr<MoveableCell> second = bugs->refreshMovecell();
    ASSERT_TRUE(second && second->isBug());
    // Handing out the bug uses up the flag. Left set, it would turn the following refill cell into
    // a bug too.
    EXPECT_FALSE(bugs->getIsBugExpeled());
    // The early bug took the place of the one due at move 5.
    battle->setMovesUsed(5);
    // Two bugs are out, so the next one waits for the third threshold, 10, and reaching 5 releases
    // nothing.
    EXPECT_EQ(bugs->refreshMovecell(), nullptr);
    battle->setMovesUsed(10);
    RefPtr<MoveableCell> third = bugs->refreshMovecell();
    ASSERT_NE(third, nullptr);
    bugs->onBugExpeled(static_cast<Bug*>(second.get()));
    bugs->onBugExpeled(static_cast<Bug*>(third.get()));
    // The target completes when bugs are expelled, not when they are released: the third expulsion
    // does it, and the finish below brings the count back to 3.
    EXPECT_TRUE(bugs->getIsTargetComplete());
    EXPECT_EQ(bugs->getRemaindBugCount(), 0);
    bugs->onLevelFinish();
    EXPECT_FALSE(bugs->getIsTargetComplete());
    EXPECT_EQ(bugs->getRemaindBugCount(), 3);
}

using BugLevel = LevelBattleTest;

TEST_F(BugLevel, ABugThatReachesTheGateIsCountedAndTheRefillBringsTheNextBug) {
    Level& level = startLevel(10003);
    // The cast is unchecked and relies on level 10003 having a bug target.
    auto* bugs = static_cast<LevelTargetKillBug*>(level.getLevelTarget());
    ASSERT_TRUE(board().settle());
    // Makes sure the swap below really moves a bug; otherwise the counts afterwards would mean
    // nothing.
    ASSERT_TRUE(grid(4, 6)->getCell()->isBug());
    Battle::getInstance()->setMovesUsed(3);
    // The bug arrives on the bug gate: expelled, scored, and the column refills at once.
    board().swap(4, 6, 4, 0);
    grid(4, 0)->reset(false);
    EXPECT_EQ(bugs->getRemaindBugCount(), 2);
    EXPECT_EQ(Battle::getInstance()->getScore(), 10000);
    int bugsInColumn = 0;
    for (int y = 0; y < 9; ++y) {
        // A position can have no grid and a grid can have no cell, so both are checked before
        // isBug.
        Grid* g = grid(4, y);
        bugsInColumn += g && g->getCell() && g->getCell()->isBug() ? 1 : 0;
    }
    // The expelled bug is gone and the refill brought a single new one. Two would mean that the
    // flag was not cleared, none that the expulsion was not passed on to the refill.
    EXPECT_EQ(bugsInColumn, 1);
    EXPECT_FALSE(bugs->getIsBugExpeled());
}

} // namespace
