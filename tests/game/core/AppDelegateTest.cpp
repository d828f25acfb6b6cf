/*
 * Checks how the drawing size is worked out from the screen, what start-up does and in which
 * order, and how going to the background and back treats frames, music and timers. Start-up runs
 * with steps supplied by the test, which write to a trace string and look at what is already in
 * place when their turn comes. The background test moves wall-clock time and frame time
 * separately, so it can tell which of the two a timer has followed.
 */
#include "game/core/AppDelegate.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "game/core/BackgroundMusicControl.h"
#include "game/core/Constant.h"
#include "game/core/DrawSize.h"
#include "game/core/ProcessController.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using engine::Size;
using testing_support::LogCapture;
using testing_support::runFrames;

namespace {

struct DrawSizeCase {
    Size screen;
    Size design;
    Size expected;
};

TEST(DrawSize, KeepsTheDesignAreaAndTakesTheScreensAspect) {
    // One side keeps the design length and the other grows to the screen's aspect. At 1080x2340
    // the screen is taller than the design, so the width stays 720 and the height becomes 720 *
    // 2340 / 1080 = 1560. At 1200x1920 it is wider, so the height stays 1280 and the width becomes
    // 1280 * 1200 / 1920 = 800.
    const DrawSizeCase cases[] = {
        {{1080, 1920}, {720, 1280}, {720, 1280}},
        {{720, 1280}, {720, 1280}, {720, 1280}},
        {{1080, 2340}, {720, 1280}, {720, 1560}},
        {{1200, 1920}, {720, 1280}, {800, 1280}},
        {{1920, 1080}, {720, 1280}, {1280 * 1920.0f / 1080, 1280}},
    };
    for (const auto& c : cases) {
        engine::Director::getInstance()->setFrameSize(c.screen);
        Size got = getDrawSizeByDesignSize(c.design);
        EXPECT_FLOAT_EQ(got.width, c.expected.width) << c.screen.width << "x" << c.screen.height;
        EXPECT_FLOAT_EQ(got.height, c.expected.height) << c.screen.width << "x" << c.screen.height;
    }
    LogCapture logs;
    // A zero frame has no aspect to work with; the design size comes back unchanged and the log
    // says so.
    engine::Director::getInstance()->setFrameSize({0, 0});
    EXPECT_EQ(getDrawSizeByDesignSize({720, 1280}), Size(720, 1280));
    EXPECT_TRUE(logs.contains("main", "no aspect ratio"));
}

TEST(DrawSize, SizesAreReadFromBracedText) {
    EXPECT_EQ(getSizeFromString(Constant::getInstance()->getDesignSize()), Size(720, 1280));
    EXPECT_EQ(getSizeFromString(" { 3.5 , 4 } "), Size(3.5f, 4));
    LogCapture logs;
    // Both braces are required. Without them the result is a default Size and not a partly read
    // one.
    EXPECT_EQ(getSizeFromString("720x1280"), Size());
    EXPECT_EQ(getSizeFromString("{720,1280"), Size());
    EXPECT_TRUE(logs.contains("main", "\"720x1280\" is not a size"));
    Constant::destroyInstance();
}

// The test's seconds plus the frames' time.
class FrameClock : public Timer_NS::WallClock {
public:
    explicit FrameClock(const double& now) : _now(now) {}
    double getNowSecound() const override {
        return _now + engine::Director::getInstance()->getTotalTime();
    }

private:
    // A reference, so raising the test's own seconds moves the clock too. The number has to
    // outlive the clock.
    const double& _now;
};

class AppDelegateTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Singletons outlive a test, so they are dropped here to let the next one start with fresh
        // ones.
        Process_NS::ProcessController::destoryInstance();
        Timer_NS::TimerManager::destoryInstance();
        Constant::destroyInstance();
    }
    double now = 5000.0;
    std::string trace;
};

TEST_F(AppDelegateTest, StartUpRunsItsStepsInOrder) {
    auto* director = engine::Director::getInstance();
    auto* files = engine::FileUtils::getInstance();
    // The starting values differ from what start-up sets: 1200x1920 gives an 800x1280 view, the
    // interval goes from 1 s to 1/60 s, and two search paths become one.
    director->setFrameSize({1200, 1920});
    director->setAnimationInterval(1.0);
    files->setSearchPaths({"elsewhere", "more"});
    auto app = AppDelegate::createApplication();
    ASSERT_EQ(AppDelegate::getInstance(), app.get());
    Process_NS::Process* launched = nullptr;
    app->setStartupParts({
        [&](const std::string& title) { trace += "view:" + title; },
        [&] {
            trace += " third";
            EXPECT_EQ(director->getWinSize(), Size(800, 1280));
            EXPECT_EQ(director->getAnimationInterval(), 1.0 / 60.0);
        },
        [&] {
            trace += " exit";
            // The two old paths are still there at the exit step and replaced at launch, so the
            // change happens between these steps.
            EXPECT_EQ(files->getSearchPaths().size(), 2u);
        },
        [&] {
            trace += " launch";
            EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{"publish"});
            auto process = Process_NS::Process::create("launchGame");
            // Only the address is kept; the comparison below shows that the controller knows this
            // very process after start-up.
            launched = process.get();
            return process;
        },
    });
    EXPECT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(trace, "view:My Game third exit launch");
    auto* controller = Process_NS::ProcessController::getInstance();
    ASSERT_EQ(controller->getCurrentProcessByProcessName("launchGame"), launched);
    EXPECT_TRUE(launched->isRunning());
    app.reset();
    EXPECT_EQ(AppDelegate::getInstance(), nullptr);
}

TEST_F(AppDelegateTest, WithoutALaunchProcessStartUpStillSucceedsAndSaysSo) {
    // The capture comes first because createApplication() already writes a log line.
    LogCapture logs;
    auto app = AppDelegate::createApplication();
    EXPECT_TRUE(logs.contains("main", "starting"));
    EXPECT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(
        Process_NS::ProcessController::getInstance()->getCurrentProcessByProcessName("launchGame"),
        nullptr);
    EXPECT_TRUE(logs.contains("main", "no launch process"));
}

struct Music : BackgroundMusicControl {
    // Must be set before the music is paused or resumed, since calling an empty std::function
    // throws.
    std::function<void(const char*)> note;
    void pauseBackgroundMusic() override { note("pause"); }
    void resumeBackgroundMusic() override { note("resume"); }
};

TEST_F(AppDelegateTest, BackgroundTimeReachesRegisteredTimersOnly) {
    // An eighth of a second is exact in binary, so sums of frames can be compared without
    // tolerance: 240 frames are exactly 30 s.
    constexpr float kFrame = 0.125f;
    auto* director = engine::Director::getInstance();
    AppDelegate app;
    Music music;
    app.setBackgroundMusic(&music);
    // Each timer's wall clock runs with the frames, as the real one does.
    FrameClock clock{now};
    engine::PoolScope pool;
    // 600 s is far beyond the time used here, so neither timer reaches its end during the test.
    auto registered = Timer_NS::Timer::create(600.0f, nullptr, clock);
    auto unregistered = Timer_NS::Timer::create(600.0f, nullptr, clock);
    registered->start();
    unregistered->start();
    Timer_NS::TimerManager::getInstance()->addTimer(registered);
    runFrames(240, kFrame);
    ASSERT_EQ(registered->elapsedTime, 30.0f);

    music.note = [&](const char* what) {
        trace += what;
        EXPECT_FALSE(director->isAnimating()) << "frames stop before the music pauses";
    };
    app.applicationDidEnterBackground();
    runFrames(50, kFrame); // Nothing runs in the background.
    // Two minutes pass on the wall clock alone. The registered timer goes from 30 s to 150 s on
    // return, while the other one keeps to the frames it has seen.
    now += 120.0;
    music.note = [&](const char* what) {
        trace += std::string(" ") + what;
        EXPECT_TRUE(director->isAnimating());
        EXPECT_EQ(registered->elapsedTime, 150.0f) << "timers re-aligned before the music";
    };
    app.applicationWillEnterForeground();
    runFrames(1, kFrame);
    EXPECT_EQ(trace, "pause resume");
    // One more frame adds 0.125 s to both timers. The 50 background frames are missing from the
    // timers and from the frame count, which is 240 + 1.
    EXPECT_EQ(registered->elapsedTime, 150.125f);
    EXPECT_EQ(unregistered->elapsedTime, 30.125f);
    EXPECT_EQ(director->getTotalFrames(), 241u);
}

TEST_F(AppDelegateTest, BackgroundWithoutMusicOnlyStopsFrames) {
    // No music is set here, so both calls have to work without one.
    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

} // namespace
