#pragma once

#include "FakeLevels.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/core/EventCenter.h"
#include "game/core/EventObserver.h"
#include "game/core/ThirdManager.h"
#include "game/economy/EconomyScreens.h"
#include "support/TestClock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace economy_test {

// Static tables shaped like the shipped ones, with a few rows of their own: commodity 8 costs
// 20 gold for one scoop, commodity 9 costs 50 gold and gives nothing. `goldToRmb` is the
// platform row's list of commodities paid with real money.
std::string prototypeJson(const std::string& goldToRmb = "0");

// Records events of chosen classes in the order they happen, each as the text its describe
// function makes.
class EventLog : public Event_NS::EventObserver {
public:
    template <typename E>
    void watch(std::function<std::string(E*)> describe) {
        Event_NS::EventCenter::getInstance()->addObserver<E>(
            this, [this, describe](E* e) { lines.push_back(describe(e)); });
    }
    template <typename E>
    void watch(const std::string& name) {
        watch<E>([name](E*) { return name; });
    }
    std::vector<std::string> lines;
};

// The screens as the economy sees them, each call written into `calls`.
class RecordingScreens : public EconomyScreens {
public:
    explicit RecordingScreens(std::vector<std::string>& calls) : _calls(calls) {}
    void showNoEnoughGold() override { _calls.push_back("noEnoughGold"); }
    void showLoading() override { _calls.push_back("showLoading"); }
    void exitLoading() override { _calls.push_back("exitLoading"); }
    void showNotice(const std::string& line) override { _calls.push_back("notice: " + line); }

private:
    std::vector<std::string>& _calls;
};

// A fresh economy on every test: its own writable folder, a wall clock the test moves, the
// static tables above, the economy registered with the save system, and screens and levels
// recording what they were asked. TearDown destroys every singleton the economy touches.
class EconomyFixture : public ::testing::Test {
protected:
    static constexpr double kStartOfTest = 1'700'000'000.0;

    void SetUp() override;
    void TearDown() override;

    // Replaces the static tables.
    void loadData(const std::string& json);
    // What a restart does: everything saved at once, every object dropped, the save loaded
    // and the persistent objects brought up from it as the launch does.
    void restart();
    void destroyEconomy();
    void bringUpFromSave();
    // Hands the recording screens to the managers that show something, as the game's start-up
    // does (a restart makes new managers).
    void handScreens();

    // Moves the wall clock (frames do not).
    void advanceClock(double seconds) { now += seconds; }
    // Frames of 0.1 s, the timers' tick.
    void tick(int count = 1) { testing_support::runFrames(count, 0.1f); }

    std::vector<std::string> analytics;
    std::vector<std::string> seamCalls;
    RecordingScreens screens{seamCalls};
    // The levels without records; tests install their own with records.
    FakeLevels noLevels;
    double now = kStartOfTest;
    testing_support::TestClock clock{now};
    testing_support::TempDir dir;
};

} // namespace economy_test
