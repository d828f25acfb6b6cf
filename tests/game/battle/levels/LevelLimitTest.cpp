/*
 * Checks the three kinds of level limit: a number of moves, a clock and a board without moves
 * left. A limit is made from its configuration string, started, and then driven by battle events
 * and simulated frames, while the fixture records what it reports as text lines. The random source
 * is scripted where a draw decides whether a fruit carries extra time. The last test runs the
 * clock inside a whole fixture level, where a detonated fruit gives seconds back.
 */
#include "LevelFixture.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleEffectiveExchangeCellEvent.h"
#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/BattleNoMoveableCellEvent.h"
#include "game/battle/model/BattlePauseEvent.h"
#include "game/battle/model/BattlePlusTimeEvent.h"
#include "game/battle/model/BattleRemainderTimeChangeEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleTImeOverEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/battle/model/LevelLimitRemoveAll.h"
#include "game/battle/model/LevelLimitTime.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A limit followed through the battle's events; the time limit's clock runs on the frames.
class LimitTest : public BattleTest {
protected:
    // The remaining time is rounded to whole seconds before it becomes a line, so 54.7 reads "time
    // 55". The line "time over" starts with the same word, so timeLines returns it along with the
    // seconds.
    LimitTest() {
        events.watch<BattleRemainderTimeChangeEvent>([](auto* e) {
            return "time " + std::to_string(static_cast<int>(std::lround(e->getRemainderTime())));
        });
        events.watch<BattleTImeOverEvent>([](auto*) { return std::string("time over"); });
        makeBoard({"1"});
    }
    // Finishes the limit so that it does not outlive the test in its started state. Tests that
    // finish it themselves cause a second onLevelFinish here, which the limit has to accept.
    ~LimitTest() override {
        if (limit) {
            limit->onLevelFinish();
        }
    }

    // Makes the limit, checks its type and starts it. The text must describe a T, since the cast
    // on return is unchecked. The fixture's RefPtr keeps the object alive, so the raw pointer
    // holds until another start replaces it.
    template <typename T>
    T* start(const std::string& text) {
        limit = LevelLimit::createLevelLimit(text);
        EXPECT_NE(dynamic_cast<T*>(limit.get()), nullptr) << text;
        limit->onLevelStart();
        return static_cast<T*>(limit.get());
    }
    // Sends the event of an effective exchange directly; no cells on the board are swapped.
    static void moves(int count) {
        for (int i = 0; i < count; ++i) {
            BattleEffectiveExchangeCellEvent::create()->happen();
        }
    }
    std::vector<std::string> timeLines() const { return events.linesStartingWith("time"); }

    RefPtr<LevelLimit> limit;
};

TEST(LevelLimitFactory, TheFirstValueChoosesTheLimitAndIncompleteStringsGiveNone) {
    engine::PoolScope pool;
    // The expected -1 means that no limit is made. Types 0 and 1 take exactly one number after the
    // type and type 2 takes none, so "0", "0,20,5" and "2,5" all fail. Blanks around the values
    // are allowed.
    const std::pair<const char*, int> cases[] = {{"0,20", LevelLimit::kMovement},
                                                 {"1,60", LevelLimit::kTime},
                                                 {"2", LevelLimit::kRemoveAll},
                                                 {" 1 , 45 ", LevelLimit::kTime},
                                                 {"0", -1},
                                                 {"1", -1},
                                                 {"0,20,5", -1},
                                                 {"2,5", -1},
                                                 {"3,10", -1},
                                                 {"", -1},
                                                 {"0,x", -1}};
    for (auto [text, made] : cases) {
        RefPtr<LevelLimit> limit = LevelLimit::createLevelLimit(text);
        EXPECT_EQ(limit ? limit->getType() : -1, made) << "\"" << text << "\"";
    }
}

// A relive adds to the allowance and does not reset the moves already made: 20 used out of 20
// becomes 20 used out of 25, which leaves 5.
TEST_F(LimitTest, AMoveLimitRunsOutAtItsMovesAndARelivePlaysFiveMore) {
    auto* movement = start<LevelLimitMovement>("0,20");
    moves(19);
    EXPECT_FALSE(movement->getIsOutOfLimit());
    EXPECT_EQ(movement->getReminderStep(), 1);
    moves(1);
    EXPECT_TRUE(movement->getIsOutOfLimit());
    EXPECT_EQ(movement->getReminderStep(), 0);
    movement->relive();
    EXPECT_FALSE(movement->getIsOutOfLimit());
    EXPECT_EQ(movement->getReminderStep(), 5);
    moves(4);
    EXPECT_FALSE(movement->getIsOutOfLimit());
    moves(1);
    EXPECT_TRUE(movement->getIsOutOfLimit());
    // The next battle starts from the configured moves again.
    movement->onLevelFinish();
    // Finishing drops both the used moves and the five extra ones; otherwise getMaxMoves would
    // still include the relive.
    EXPECT_FALSE(movement->getIsOutOfLimit());
    EXPECT_EQ(movement->getMaxMoves(), 20);
}

// Moves do not count against this limit, so a hundred of them change nothing. A relive does not
// lift it either, because it brings no new move to the board; the finish does.
TEST_F(LimitTest, TheBoardLimitRunsOutWhenNoMoveIsLeft) {
    auto* board = start<LevelLimitRemoveAll>("2");
    moves(100);
    EXPECT_FALSE(board->getIsOutOfLimit());
    BattleNoMoveableCellEvent::create()->happen();
    EXPECT_TRUE(board->getIsOutOfLimit());
    board->relive();
    EXPECT_TRUE(board->getIsOutOfLimit());
    board->onLevelFinish();
    EXPECT_FALSE(board->getIsOutOfLimit());
}

TEST_F(LimitTest, TheClockCountsDownFromThePlayingStateAndStandsStillWhilePaused) {
    auto* time = start<LevelLimitTime>("1,60");
    // Not playing yet: no time passes.
    testing_support::runFor(5.0f);
    EXPECT_TRUE(timeLines().empty());
    BattleStateChangeEvent::create(Battle::kPlaying)->happen();
    // The start of play reports 60 at once, then 59 and 58 follow after one and two seconds. The
    // extra 0.05 seconds carries the run safely past the second mark.
    testing_support::runFor(2.05f);
    EXPECT_EQ(timeLines(), (std::vector<std::string>{"time 60", "time 59", "time 58"}));
    BattlePauseEvent::create(true)->happen();
    testing_support::runFor(30.0f);
    // Thirty seconds of pause add no line to the three already there.
    EXPECT_EQ(timeLines().size(), 3u);
    BattlePauseEvent::create(false)->happen();
    // Playing on (state 1 again) does not restart the clock; it runs out after 60 seconds of
    // unpaused play (ticks come every tenth of a second).
    BattleStateChangeEvent::create(Battle::kPlaying)->happen();
    // Counts unpaused time only: the 2.05 seconds before the pause are in, the 30 seconds of pause
    // are not.
    float played = 2.05f;
    // The 70 second bound ends the loop if the clock never runs out, so that the checks below fail
    // instead of the test hanging.
    while (!time->getIsOutOfLimit() && played < 70.0f) {
        testing_support::runFrames(1);
        played += 1.0f / 60.0f;
    }
    EXPECT_GE(played, 60.0f);
    // The quarter second of slack covers the tenth-second ticks and the step of one frame.
    EXPECT_LE(played, 60.25f);
    EXPECT_EQ(events.linesStartingWith("time over"), (std::vector<std::string>{"time over"}));
    std::vector<std::string> expected;
    // The whole run gives 61 second lines, 60 down to 0, and then the end. The exact comparison
    // also shows that pausing and resuming neither repeated nor skipped a second.
    for (int left = 60; left >= 0; --left) {
        expected.push_back("time " + std::to_string(left));
    }
    expected.push_back("time over");
    EXPECT_EQ(timeLines(), expected);
}

// The relive clears the expired state at once, but the 15 seconds begin with the next playing
// state.
TEST_F(LimitTest, AReliveGivesFifteenSecondsFromTheNextStartOfPlay) {
    auto* time = start<LevelLimitTime>("1,3");
    BattleStateChangeEvent::create(Battle::kPlaying)->happen();
    testing_support::runFor(4.0f);
    ASSERT_TRUE(time->getIsOutOfLimit());
    // A state change without a relive gives no new time.
    BattleStateChangeEvent::create(Battle::kPlaying)->happen();
    testing_support::runFor(1.0f);
    EXPECT_TRUE(time->getIsOutOfLimit());
    // Old lines are dropped here, so that front() below is the first line after the relive.
    events.clear();
    time->relive();
    EXPECT_FALSE(time->getIsOutOfLimit());
    // Two seconds pass without a playing state; they must not be taken from the new 15.
    testing_support::runFor(2.0f);
    EXPECT_TRUE(timeLines().empty());
    BattleStateChangeEvent::create(Battle::kPlaying)->happen();
    // 14.95 seconds stop just short of the end, and the 0.2 below bring the total to 15.15, just
    // past it.
    testing_support::runFor(14.95f);
    EXPECT_EQ(timeLines().front(), "time 15");
    EXPECT_FALSE(time->getIsOutOfLimit());
    testing_support::runFor(0.2f);
    EXPECT_TRUE(time->getIsOutOfLimit());
}

TEST_F(LimitTest, ExtraTimeIsDrawnForNewFruitsOnlyWhileTimeIsLeft) {
    auto* time = start<LevelLimitTime>("1,2");
    // Three chances in a hundred.
    random.push({2, 3, 99});
    // The draws 2, 3 and 99 are used in turn. A draw below 3 gives extra time, so 2 is the highest
    // that succeeds and 3 the lowest that fails.
    EXPECT_TRUE(time->getIsAddTime());
    EXPECT_FALSE(time->getIsAddTime());
    EXPECT_FALSE(time->getIsAddTime());
    BattleStateChangeEvent::create(Battle::kPlaying)->happen();
    testing_support::runFor(3.0f);
    ASSERT_TRUE(time->getIsOutOfLimit());
    // An expired clock must refuse without drawing at all. A draw thrown away here would shift the
    // numbers that later users of the random source receive.
    const size_t drawsBefore = random.draws().size();
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(time->getIsAddTime());
    }
    EXPECT_EQ(random.draws().size(), drawsBefore);
}

using TimeLevel = LevelBattleTest;

TEST_F(TimeLevel, AFruitCarryingExtraTimeGivesFiveSecondsBackOnlyBeforeTheTimeIsOut) {
    events.watch<BattleRemainderTimeChangeEvent>([](auto* e) {
        return "time " + std::to_string(static_cast<int>(std::lround(e->getRemainderTime())));
    });
    events.watch<BattlePlusTimeEvent>([](auto*) { return std::string("plus"); });
    Level& level = startLevel(10005);
    // The cast is unchecked and relies on the record of level 10005 setting a time limit, one of
    // 60 seconds as the lines below show.
    auto* time = static_cast<LevelLimitTime*>(level.getLevelLimit());
    BattleStateChangeEvent::create(Battle::kPlaying)->happen();
    testing_support::runFor(10.2f);
    EXPECT_EQ(events.linesStartingWith("time").back(), "time 50");
    // New fruits carry time by the draw (a draw below 3 does).
    random.push({0, 2, 0, 50});
    // Each new fruit uses two of the scripted numbers: the first picks the fruit, the second
    // decides on extra time. So the pairs are 0, 2, which carries time, and 0, 50, which does not.
    RefPtr<MoveableCell> carrying = level.getNextRefreshMovecell();
    RefPtr<MoveableCell> plain = level.getNextRefreshMovecell();
    ASSERT_TRUE(carrying->asFruit()->getIsAddTime());
    ASSERT_FALSE(plain->asFruit()->getIsAddTime());
    grid(0, 0)->setCell(carrying);
    BattleGridDetonatedEvent::create(grid(0, 0), nullptr)->happen();
    testing_support::runFor(0.1f);
    EXPECT_EQ(events.linesStartingWith("plus").size(), 1u);
    // About 49.7 seconds were left after 10.3 seconds of play; five more make 54.7, reported as
    // 55.
    EXPECT_EQ(events.linesStartingWith("time").back(), "time 55");
    // Once the time is out, no new fruit carries time and a carrying one gives none back.
    testing_support::runFor(56.0f);
    // About 54.7 seconds were left, so the 56 just played go past the end in spite of the five
    // gained.
    ASSERT_TRUE(time->getIsOutOfLimit());
    // One number is enough now: it picks the fruit, and the expired clock makes no draw for extra
    // time.
    random.push({0});
    EXPECT_FALSE(level.getNextRefreshMovecell()->asFruit()->getIsAddTime());
    // The flag is set by hand because a new fruit can no longer get it. This stands for a fruit
    // that was already on the board when the time ran out.
    grid(1, 0)->getFruit()->setIsAddTime(true);
    BattleGridDetonatedEvent::create(grid(1, 0), nullptr)->happen();
    EXPECT_EQ(events.linesStartingWith("plus").size(), 1u);
}

} // namespace
