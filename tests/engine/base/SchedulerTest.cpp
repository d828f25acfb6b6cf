/*
 * Drives a Scheduler by hand, with update() standing for one frame, and checks which callbacks
 * run, in what order and with what elapsed time. Callbacks belong to a target, and timers also to
 * a key; the targets here are plain local variables whose addresses serve as identity and whose
 * values are never read. Several tests change the schedule from inside a running callback, where
 * new entries must wait for the next frame and removed ones must not run.
 */
#include "engine/base/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Scheduler;

namespace {

struct Recorder {
    std::vector<std::string> calls;
    std::vector<float> deltas;
};

TEST(Scheduler, IntervalFiresOncePerFrameWithAccumulatedTimeAndNoCatchUp) {
    Scheduler s;
    Recorder r;
    int target;
    s.schedule([&](float dt) { r.deltas.push_back(dt); }, &target, 0.1f, false, "tick");
    for (int i = 0; i < 5; ++i) {
        s.update(0.04f); // 0.04, 0.08, 0.12 -> fire, 0.04, 0.08
    }
    ASSERT_EQ(r.deltas.size(), 1u);
    EXPECT_FLOAT_EQ(r.deltas[0], 0.12f);
    s.update(1.0f); // A long frame fires once, not ten times.
    ASSERT_EQ(r.deltas.size(), 2u);
    // The 0.08 gathered by the last two short frames plus 1.0 gives 1.08; the 0.02 by which the
    // first firing ran over is not carried along.
    EXPECT_FLOAT_EQ(r.deltas[1], 1.08f);
}

TEST(Scheduler, IntervalZeroRunsEveryFrameAndOnceFiresOnce) {
    Scheduler s;
    int target;
    int every = 0, once = 0;
    s.schedule([&](float) { ++every; }, &target, 0.0f, false, "every");
    s.scheduleOnce([&](float) { ++once; }, &target, 0.25f, "once");
    for (int i = 0; i < 10; ++i) {
        s.update(0.1f);
    }
    EXPECT_EQ(every, 10);
    // With frames of 0.1 the 0.25 delay is passed on the third, after which the entry is gone.
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(s.isScheduled("once", &target));
    EXPECT_TRUE(s.isScheduled("every", &target));
}

TEST(Scheduler, PauseResumeAndUnscheduleByTarget) {
    Scheduler s;
    int a, b;
    int countA = 0, countB = 0;
    s.schedule([&](float) { ++countA; }, &a, 0.0f, false, "x");
    s.scheduleUpdate(&a, 0, false, [&](float) { ++countA; });
    s.schedule([&](float) { ++countB; }, &b, 0.0f, false, "x");
    s.pauseTarget(&a);
    s.update(0.1f);
    EXPECT_EQ(countA, 0);
    EXPECT_EQ(countB, 1);
    s.resumeTarget(&a);
    s.update(0.1f);
    // The target has a timer and an update, so one frame adds two; the frame spent paused is not
    // made up for.
    EXPECT_EQ(countA, 2);
    s.unscheduleAllForTarget(&a);
    s.update(0.1f);
    EXPECT_EQ(countA, 2);
    EXPECT_EQ(countB, 3);
    // The shared key x does not join the two targets: clearing a leaves b's timer, the one still
    // counted.
    EXPECT_EQ(s.getTimerCount(), 1u);
}

TEST(Scheduler, ChangesDuringUpdateTakeEffectSafely) {
    Scheduler s;
    int a, b;
    std::vector<std::string> order;
    s.schedule(
        [&](float) {
            order.push_back("a");
            s.unschedule("b", &b);
            s.schedule([&](float) { order.push_back("c"); }, &a, 0.0f, false, "c");
            s.scheduleUpdate(&b, -1, false, [&](float) { order.push_back("u"); });
        },
        &a, 0.0f, 0, 0.0f, false, "a");
    s.schedule([&](float) { order.push_back("b"); }, &b, 0.0f, false, "b");
    s.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"a"})) << "removed b is skipped, new ones wait";
    s.update(0.1f);
    // The first callback was due a single time and does not run again. Updates come before timers,
    // hence u before c.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "u", "c"}));
}

TEST(Scheduler, PauseAndResumeDuringAFrameReachUpdatesScheduledInIt) {
    Scheduler s;
    int driver, paused, resumed;
    std::string order;
    // The pause is set before the target has any callback, so it must be kept for the target
    // itself.
    s.pauseTarget(&resumed);
    s.scheduleUpdate(&driver, 0, false, [&](float) {
        // Acts on the first frame only, or the second would schedule everything again.
        if (!order.empty()) {
            return;
        }
        order += "d";
        s.scheduleUpdate(&paused, 0, false, [&](float) { order += "P"; });
        s.pauseTarget(&paused);
        s.scheduleUpdate(&resumed, 0, false, [&](float) { order += "R"; });
        s.resumeTarget(&resumed);
    });
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(order, "dR") << "the paused target stays paused, the resumed one runs";
}

TEST(Scheduler, UpdatesRunByPriorityBeforeTimers) {
    Scheduler s;
    int a, b, c;
    std::string order;
    s.schedule([&](float) { order += "T"; }, &c, 0.0f, false, "t");
    s.scheduleUpdate(&a, 5, false, [&](float) { order += "5"; });
    s.scheduleUpdate(&b, -3, false, [&](float) { order += "3"; });
    s.update(0.1f);
    EXPECT_EQ(order, "35T");
}

TEST(Scheduler, RescheduleOfExistingKeyOnlyChangesInterval) {
    Scheduler s;
    int t;
    int calls = 0;
    s.schedule([&](float) { ++calls; }, &t, 1.0f, false, "k");
    s.schedule([&](float) { calls += 100; }, &t, 0.5f, false, "k");
    s.update(0.5f);
    // 1 means the first callback ran at the new interval; 100 would mean it was replaced, 101 that
    // both ran, and 0 that the old interval of 1.0 held.
    EXPECT_EQ(calls, 1);
}

} // namespace

// A once-callback that owns the last reference to something whose destruction unschedules
// its own callbacks: the lists are compacted again from inside the first compaction.
TEST(Scheduler, ACallableWhoseDestructionUnschedulesGoesCleanly) {
    Scheduler scheduler;
    int targets[3];
    struct Unscheduler {
        Scheduler* scheduler;
        void* target;
        ~Unscheduler() { scheduler->unscheduleAllForTarget(target); }
    };
    int updateRuns = 0;
    int intervalRuns = 0;
    scheduler.scheduleUpdate(&targets[1], 0, false, [&](float) { ++updateRuns; });
    scheduler.schedule([&](float) { ++intervalRuns; }, &targets[2], 0.0f, false, "every");
    auto owner = std::make_shared<Unscheduler>(Unscheduler{&scheduler, &targets[1]});
    scheduler.scheduleOnce([owner](float) {}, &targets[0], 0.0f, "once");
    // From here the scheduled callable holds the last reference, so its removal runs the
    // destructor, which calls back into the scheduler.
    owner.reset();
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    scheduler.unscheduleAllForTarget(&targets[2]);
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    // The update of target 1 (first due on the second frame) went with the once-callback at
    // the end of the first; the interval of target 2 ran until it was unscheduled.
    EXPECT_EQ(updateRuns, 0);
    EXPECT_EQ(intervalRuns, 2);
}
