/*
 * Drives the Director's main loop by hand and checks the order of work in a frame, the queue of
 * posted closures, stopping and shutdown. Hooks and callbacks append letters or count runs, and
 * the tests compare the result after each mainLoop call. The Director is a singleton, so it is
 * destroyed after each test and a later one starts afresh.
 */
#include "engine/base/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using engine::Director;

namespace {

class DirectorTest : public ::testing::Test {
protected:
    // Hooks and callbacks capture a test's local variables by reference, so they must go before
    // another test runs a frame.
    void TearDown() override { Director::destroyInstance(); }
};

struct Witness : engine::Ref {
    explicit Witness(std::string* log) : _log(log) {}
    // Writes through the pointer on destruction, so the string must outlive the object.
    ~Witness() override { *_log += "D"; }
    std::string* _log;
};

TEST_F(DirectorTest, FrameOrderIsQueueInputSchedulerDrawPool) {
    Director* d = Director::getInstance();
    std::string log;
    // Only the address is used, as the key of the scheduled callback; the value is not read.
    int target;
    d->setInputHook([&] { log += "I"; });
    d->setDrawHook([&] {
        log += "R";
        // The temporary reference ends at once, so the pool alone keeps the object. The closing
        // "D" shows that the pool is drained after drawing, within the same frame.
        engine::makeAutoreleased<Witness>(&log);
    });
    d->getScheduler()->scheduleUpdate(&target, 0, false, [&](float) { log += "S"; });
    d->performInMainThread([&] { log += "Q"; });
    d->mainLoop(1.0f / 60);
    EXPECT_EQ(log, "QISRD");
    EXPECT_EQ(d->getTotalFrames(), 1u);
}

TEST_F(DirectorTest, ClosurePostedDuringFrameRunsNextFrame) {
    Director* d = Director::getInstance();
    int target;
    int runs = 0;
    bool posted = false;
    d->getScheduler()->scheduleUpdate(&target, 0, false, [&](float) {
        if (!posted) {
            posted = true;
            // Posted from the scheduler step, when this frame's queue has already been worked off,
            // so it waits for the next call.
            d->performInMainThread([&] { ++runs; });
        }
    });
    d->mainLoop(0.016f);
    EXPECT_EQ(runs, 0);
    d->mainLoop(0.016f);
    EXPECT_EQ(runs, 1);
}

TEST_F(DirectorTest, QueueKeepsPostOrderAcrossThreads) {
    Director* d = Director::getInstance();
    std::vector<int> seen;
    std::thread a([&] {
        for (int i = 0; i < 100; ++i) {
            // i is captured by value because the loop has ended by the time the closure runs. The
            // vector is filled during mainLoop, on the calling thread.
            d->performInMainThread([&seen, i] { seen.push_back(i); });
        }
    });
    a.join();
    d->mainLoop(0.016f);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(seen[i], i);
    }
}

TEST_F(DirectorTest, StoppedLoopRunsNothing) {
    Director* d = Director::getInstance();
    int target;
    int ticks = 0;
    d->getScheduler()->scheduleUpdate(&target, 0, false, [&](float) { ++ticks; });
    // Stopping leaves the callback scheduled, so it ticks again after startAnimation without being
    // registered anew.
    d->stopAnimation();
    d->mainLoop(0.016f);
    EXPECT_EQ(ticks, 0);
    d->startAnimation();
    d->mainLoop(0.016f);
    EXPECT_EQ(ticks, 1);
}

} // namespace

TEST(DirectorShutdownTest, HooksRunLatestFirstWhileTheInstanceStillAnswers) {
    Director* d = Director::getInstance();
    std::string log;
    d->addShutdownHook([&] {
        log += "A";
        EXPECT_EQ(Director::getInstance(), d);
    });
    d->addShutdownHook([&] {
        log += "B";
        // A singleton first created during shutdown still goes with this instance.
        Director::getInstance()->addShutdownHook([&] { log += "C"; });
    });
    // B is the latest hook and runs first. It adds C, which is now the latest and comes before A.
    Director::destroyInstance();
    EXPECT_EQ(log, "BCA");
    // Without an instance there are no hooks left to run, so the log stays as it was.
    Director::destroyInstance();
    EXPECT_EQ(log, "BCA");
}
