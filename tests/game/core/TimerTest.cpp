/*
 * Drives countdown timers through simulated frames and a clock the test sets by hand, then checks
 * elapsed time, start time and the reports a delegate receives. Two sources of time meet here:
 * frames advance elapsedTime tick by tick, while the clock supplies startTime and is read again on
 * a reset. Changing now therefore moves nothing until a start or a reset. Reports are logged with
 * their frame number, so one string shows both their order and their timing.
 */
#include "game/core/Timer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "game/core/TimerDelegate.h"
#include "game/core/TimerManager.h"
#include "support/TestClock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using engine::RefPtr;
using Timer_NS::Timer;
using Timer_NS::TimerManager;

namespace {

// Frames of 1/8 s: each one is a timer tick and sums stay exact.
constexpr float kFrame = 0.125f;

void ticks(int count) {
    testing_support::runFrames(count, kFrame);
}

struct Recorder : Timer_NS::TimerDelegate {
    std::string log;
    void add(const char* what) {
        // The total counts finished frames, so 1 is added to name the one in progress: a report
        // during the first frame reads "@1".
        log += (log.empty() ? "" : " ") + std::string(what) + "@" +
               std::to_string(engine::Director::getInstance()->getTotalFrames() + 1);
    }
    void onTimerStart(Timer*) override { add("start"); }
    void onTimerSecoundChanged(Timer*) override { add("sec"); }
    void onTimerFinish(Timer*) override { add("finish"); }
};

class TimerTest : public ::testing::Test {
protected:
    // The manager is shared by the whole process, so timers still listed would otherwise carry
    // over into the next test.
    void TearDown() override { TimerManager::destoryInstance(); }
    RefPtr<Timer> timer(float duration) { return Timer::create(duration, &recorder, clock); }

    engine::PoolScope pool;
    double now = 1000.0;
    // Must stay below now, which it is built from. Tests assign to now later and the timers see
    // the new time.
    testing_support::TestClock clock{now};
    Recorder recorder;
};

// At 1/8 s a frame, seconds 1, 2 and 3 fall on frames 8, 16 and 24. The first tick also reports a
// second, and the six frames after the finish add nothing.
TEST_F(TimerTest, ReportsStartSecondChangesAndFinish) {
    auto t = timer(3.0f);
    t->start();
    EXPECT_EQ(t->startTime, 1000.0);
    ticks(30);
    EXPECT_EQ(recorder.log, "start@1 sec@1 sec@8 sec@16 sec@24 finish@24");
    EXPECT_EQ(t->elapsedTime, 3.0f);
    EXPECT_EQ(t->startTime, 0.0);
    EXPECT_FALSE(t->isRunning());
}

TEST_F(TimerTest, TicksAtMostEveryTenthOfASecondWithTheAccumulatedTime) {
    auto t = timer(100.0f);
    t->start();
    // Five frames make about 0.083 s, below the tenth needed for a tick. The next two bring the
    // sum to about 0.117 s, and the bounds allow the tick to fall on either of them, as rounding
    // may decide.
    testing_support::runFrames(5, 1.0f / 60);
    EXPECT_EQ(t->elapsedTime, 0.0f);
    testing_support::runFrames(2, 1.0f / 60);
    EXPECT_GE(t->elapsedTime, 0.1f);
    EXPECT_LT(t->elapsedTime, 0.12f);
    testing_support::runFrames(1, 5.0f);
    // About 0.117 s and the 5 s frame make 5.117 s in either case.
    EXPECT_LT(t->elapsedTime, 5.2f) << "a long frame is one tick";
}

// Ten ticks reach 1.25 s before the restart. Frame 11 then reports the new start, with neither a
// finish for the broken-off run nor a second change.
TEST_F(TimerTest, StartOnARunningTimerRestartsWithoutAFinish) {
    auto t = timer(2.0f);
    t->start();
    ticks(10);
    now = 1005.0;
    t->start();
    EXPECT_EQ(t->elapsedTime, 0.0f);
    EXPECT_EQ(t->startTime, 1005.0);
    ticks(1);
    EXPECT_EQ(recorder.log, "start@1 sec@1 sec@8 start@11");
}

TEST_F(TimerTest, DecreaseElapsedTimeGivesACountdownMoreTimeAndReportsIt) {
    auto t = timer(20.0f);
    t->startWithElapsedTime(15.0f);
    // The start time is set back by the time already counted: 1000 - 15 = 985.
    EXPECT_EQ(t->startTime, 985.0);
    ticks(1);
    EXPECT_EQ(recorder.log, "sec@1") << "no start report when the count does not begin at 0";
    t->decreaseElapsedTime(10.0f);
    // One tick made 15.125 s, less 10 is 5.125 s, which leaves 14.875 of 20.
    EXPECT_EQ(t->duration - t->elapsedTime, 14.875f);
    ticks(2);
    EXPECT_EQ(recorder.log, "sec@1 sec@2") << "reported once, though the second did not move";
    EXPECT_EQ(t->startTime, 985.0);

    t->stop();
    t->decreaseElapsedTime(10.0f);
    EXPECT_EQ(t->elapsedTime, 5.375f) << "a stopped timer is left alone";
}

// A reset recomputes the elapsed time as now minus startTime: 1000 - 970 = 30, later 1120 - 970 =
// 150. The frames that pass during the pause do not count, but the clock time does once a reset is
// made.
TEST_F(TimerTest, ResetAlignsARunningTimerWithTheClockAndLeavesAStoppedOne) {
    auto t = timer(600.0f);
    t->reset();
    EXPECT_EQ(t->elapsedTime, 0.0f);
    t->startWithTimerStartTime(970.0);
    EXPECT_EQ(t->elapsedTime, 30.0f);
    t->pause();
    ticks(8);
    EXPECT_EQ(t->elapsedTime, 30.0f) << "paused";
    now = 1120.0;
    t->reset();
    EXPECT_EQ(t->elapsedTime, 150.0f) << "a paused timer is still running for reset";
    t->resume();
    ticks(1);
    EXPECT_EQ(t->elapsedTime, 150.125f);
    t->stop();
    now = 2000.0;
    t->reset();
    EXPECT_EQ(t->elapsedTime, 150.125f);
}

TEST_F(TimerTest, StartClearsAnEarlierPause) {
    auto t = timer(10.0f);
    t->start();
    t->pause();
    t->start();
    ticks(2);
    EXPECT_EQ(t->elapsedTime, 0.25f);
}

TEST_F(TimerTest, SavedStartTimesFarOffFinishAtTheNextTick) {
    auto t = timer(1200.0f);
    t->startWithTimerStartTime(-1e12);
    ticks(1);
    // However many seconds were skipped, there is one second report, followed by the finish in the
    // same tick.
    EXPECT_EQ(recorder.log, "sec@1 finish@1");
    EXPECT_FALSE(t->isRunning());
}

struct Releaser : Timer_NS::TimerDelegate {
    RefPtr<Timer> owned;
    // Drops the last reference while the timer is still inside its own report, so the timer must
    // not touch freed memory afterwards.
    void onTimerFinish(Timer*) override { owned.reset(); }
};

TEST_F(TimerTest, DelegateMayReleaseItsTimerWhenItFinishes) {
    Releaser releaser;
    {
        // The inner pool gives up its reference at the closing brace. Without it the timer would
        // outlive the callback and the test would prove nothing.
        engine::PoolScope inner;
        releaser.owned = Timer::create(0.1f, &releaser);
        releaser.owned->start();
    }
    ticks(2);
    EXPECT_EQ(releaser.owned, nullptr);
    // The scheduler must not keep an entry for the timer that is gone.
    EXPECT_EQ(engine::Director::getInstance()->getScheduler()->getTimerCount(), 0u);
}

TEST_F(TimerTest, TimerWithoutDelegateCountsAndStops) {
    auto t = Timer::create(0.25f, nullptr);
    t->start();
    ticks(3);
    EXPECT_FALSE(t->isRunning());
    EXPECT_EQ(t->elapsedTime, 0.25f);
}

// The list keeps duplicates and ignores null. No frames run here, so elapsedTime changes only
// through resets, and resetting twice gives the same value because it is computed from the clock.
TEST_F(TimerTest, ManagerResetsEachListedTimerOnceForEachTimeItWasAdded) {
    auto* manager = TimerManager::getInstance();
    auto t = timer(600.0f);
    t->start();
    manager->addTimer(t);
    manager->addTimer(t);
    manager->addTimer(nullptr);
    EXPECT_EQ(manager->getTimerCount(), 2u);
    EXPECT_EQ(t->getReferenceCount(), 4u) << "pool, test and two list entries";
    now = 1010.0;
    manager->resetAllTimers();
    EXPECT_EQ(t->elapsedTime, 10.0f);
    manager->removeTimer(t);
    now = 1020.0;
    manager->resetAllTimers();
    EXPECT_EQ(t->elapsedTime, 20.0f) << "still listed once";
    manager->removeTimer(t);
    // The timer is no longer listed by now, and removing it again must not release a reference the
    // list does not hold.
    manager->removeTimer(t);
    now = 1030.0;
    manager->resetAllTimers();
    EXPECT_EQ(t->elapsedTime, 20.0f);
    EXPECT_EQ(t->getReferenceCount(), 2u);
}

TEST(TimerClock, WallClockIsWholeSecondsSinceTheEpoch) {
    double now = Timer::getNowSecound();
    // The cast drops a fraction, so the two sides match only for a whole number of seconds.
    EXPECT_EQ(now, static_cast<double>(static_cast<long long>(now)));
    EXPECT_GT(now, 1.6e9);
}

} // namespace
