/*
 * Checks the calls that the platform side makes into the game. The bridge queues such a call,
 * whichever thread it comes from, and a later frame on the main thread passes it to the registered
 * payment handler or sound switch. One recorder plays both roles and keeps what it receives as
 * text, so the tests can compare the order of the calls and, for some, the frame they arrived in.
 */
#include "game/core/NativeBridge.h"
#include "engine/base/Director.h"
#include "game/core/PaymentCallBackHandler.h"
#include "game/core/SoundAndMusicSwitch.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using testing_support::runFrames;

namespace {

std::string frameNow() {
    // The director counts finished frames, so the one now running is one higher: during the first
    // frame the total is 0 and this gives 1.
    return std::to_string(engine::Director::getInstance()->getTotalFrames() + 1);
}

struct Recorder : PaymentCallBackHandler, SoundAndMusicSwitch {
    std::vector<std::string> calls;
    void onPaymentFinishCallBack(bool success, const std::string& first,
                                 const std::string& second) override {
        // std::to_string turns the bool into 1 or 0, as in "finish 1 order-1 MM@2".
        calls.push_back("finish " + std::to_string(success) + " " + first + " " + second + "@" +
                        frameNow());
    }
    void onBoughtResultCallBack(bool success, const std::string& result) override {
        calls.push_back("bought " + std::to_string(success) + " " + result);
    }
    void onInitFinishCallBack() override { calls.push_back("init@" + frameNow()); }
    void openMusic() override { calls.push_back("openMusic"); }
    void openSound() override { calls.push_back("openSound"); }
    void closeMusic() override { calls.push_back("closeMusic"); }
    void closeSound() override { calls.push_back("closeSound"); }
};

class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeBridge::setPaymentHandler(&recorder);
        NativeBridge::setSoundAndMusicSwitch(&recorder);
    }
    void TearDown() override {
        // The recorder is destroyed with the fixture, so the bridge has to let go of it first.
        NativeBridge::setPaymentHandler(nullptr);
        NativeBridge::setSoundAndMusicSwitch(nullptr);
    }
    Recorder recorder;
};

TEST_F(NativeBridgeTest, CallDuringAFrameTakesEffectInALaterFrame) {
    // The callback runs inside frame 1, so the recorder must stay empty until frame 2.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [this](float) {
            std::string first = "order-1";
            NativeBridge::onPaymentFinish(true, first, "MM");
            first = "changed"; // The bridge kept its own copy.
            NativeBridge::onSDKInitFinish();
            EXPECT_TRUE(recorder.calls.empty()) << "never inside the current frame";
        },
        this, 0.0f, "java");
    runFrames(1);
    EXPECT_TRUE(recorder.calls.empty());
    runFrames(1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"finish 1 order-1 MM@2", "init@2"}));
}

TEST_F(NativeBridgeTest, CallsFromOtherThreadsRunOnTheMainThreadInPostOrder) {
    std::thread java([] {
        for (int i = 0; i < 50; ++i) {
            NativeBridge::onBoughtResult(i % 2 == 0, "item" + std::to_string(i));
        }
        NativeBridge::onSoundAndMusicOpened(false);
        NativeBridge::onSoundAndMusicOpened(true);
    });
    // After the join the posts are complete, but they still need a frame to reach the recorder.
    java.join();
    EXPECT_TRUE(recorder.calls.empty());
    runFrames(1);
    // 50 results plus two calls for each of the two switch changes make 54. The numbered items
    // would show up any swap.
    ASSERT_EQ(recorder.calls.size(), 54u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(recorder.calls[i],
                  "bought " + std::to_string(i % 2 == 0) + " item" + std::to_string(i));
    }
    EXPECT_EQ(std::vector<std::string>(recorder.calls.begin() + 50, recorder.calls.end()),
              (std::vector<std::string>{"closeMusic", "closeSound", "openMusic", "openSound"}));
}

TEST_F(NativeBridgeTest, PaymentWithoutAHandlerIsDroppedWithALogLine) {
    NativeBridge::setPaymentHandler(nullptr);
    NativeBridge::onBoughtResult(true, "x");
    // Started after the call, so the log line has to come from the frame that runs it and not from
    // the call itself.
    testing_support::LogCapture logs;
    runFrames(1);
    EXPECT_TRUE(logs.contains("native", "onBoughtResult dropped"));
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
