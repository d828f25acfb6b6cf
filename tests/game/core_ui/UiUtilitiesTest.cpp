/*
 * Exercises small interface helpers: a queue of actions, rolling number labels, sliding progress
 * bars and the back key handler. Each test puts its nodes in a running scene, starts a helper and
 * then runs a counted number of frames. Delegates and callbacks collect what was reported, which
 * lets the tests check each step as well as the final state. Since the steps are tied to frames,
 * the frame counts in the tests decide which step is seen last.
 */
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ui/ActionSequenceDynamic.h"
#include "game/core/ui/Exit.h"
#include "game/core/ui/LabelScrollHelper.h"
#include "game/core/ui/LabelScrollHelperDelegate.h"
#include "game/core/ui/LoadingBarScrollHelper.h"
#include "game/core/ui/LoadingBarScrollHelperrDelegate.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        SceneManager::getInstance()->runWithScene(scene);
    }
    // Completed frames, so a callback reading it during a frame does not count that frame.
    uint64_t frame() const { return Director::getInstance()->getTotalFrames(); }
    RefPtr<Scene> scene;
};

// ---- ActionSequenceDynamic ----

TEST_F(UiTest, QueuedActionsPlayOneAfterAnotherAndTheCompletionFiresWhenEmpty) {
    auto node = Node::create();
    scene->addChild(node);
    std::vector<uint64_t> ends;
    int completions = 0;
    auto queue =
        ActionSequenceDynamic::create(node, [&](ActionSequenceDynamic*) { ++completions; });
    // Builds a new action for each call, so each queued entry notes its own end.
    auto step = [&] {
        return Sequence::create(DelayTime::create(0.05f),
                                CallFunc::create([&] { ends.push_back(frame()); }));
    };
    uint64_t start = frame();
    queue->addAction(step());
    queue->addAction(step());
    queue->addAction(step());
    queue->run();
    testing_support::runFrames(30);
    // Each lasts three frames and the next takes its first step on the frame after the
    // previous one's last: they end three frames apart.
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[1] - ends[0], 3u);
    EXPECT_EQ(ends[2] - ends[1], 3u);
    // The first action runs in the three frames start, start + 1 and start + 2, so it cannot end
    // before the last of these.
    EXPECT_GE(ends[0], start + 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(queue->getActionCount(), 0u);
    // A fourth action later plays too, and the queue reports empty again.
    queue->addAction(step());
    // The queue was not stopped when it ran empty, so a new action plays without another call to
    // run.
    testing_support::runFrames(10);
    EXPECT_EQ(ends.size(), 4u);
    EXPECT_EQ(completions, 2);
}

TEST_F(UiTest, InsertedActionJumpsTheQueueAndStopHoldsIt) {
    auto node = Node::create();
    scene->addChild(node);
    std::string order;
    auto queue = ActionSequenceDynamic::create(node);
    // The letter is captured by value because the action runs long after this call has returned;
    // order outlives the actions and is captured by reference.
    auto mark = [&](char c) { return CallFunc::create([&order, c] { order += c; }); };
    queue->addAction(mark('b'));
    queue->addAction(mark('c'));
    queue->insertAction(mark('a'), 0);
    // The capture has to exist before the insertion below, which logs its message at once.
    testing_support::LogCapture logs;
    // Index 99 is past the end, so the action goes last and the queue reads a, b, c, z.
    queue->insertAction(mark('z'), 99);
    EXPECT_TRUE(logs.contains("ui", "clamped"));
    queue->run();
    testing_support::runFrames(3);
    // Stopping starts nothing new; what the node already runs still ends.
    queue->stop();
    testing_support::runFrames(5);
    // z stays in the queue while it is stopped, and is neither played nor dropped until run is
    // called again.
    EXPECT_EQ(order, "abc");
    queue->run();
    testing_support::runFrames(5);
    EXPECT_EQ(order, "abcz");
}

// ---- LabelScrollHelper ----

struct Rolls : LabelScrollHelperDelegate {
    void onExecutePerRound(int value) override { values.push_back(value); }
    void onLabelScrollOver(LabelScrollHelper*, Node* label) override { overs.push_back(label); }
    std::vector<int> values;
    std::vector<Node*> overs;
};

class LabelScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        testing_support::TempDir dir;
        // At 10 by 20 per character the image holds 12 cells from '0' on, enough for all ten
        // digits.
        ASSERT_TRUE(Image(120, 20).savePNG(dir.file("d.png")));
        // The label is created while dir is still in scope, since it is built from a file there.
        label = LabelAtlas::create("0", dir.file("d.png"), 10, 20, '0');
        helper = LabelScrollHelper::create(label, &rolls);
    }
    RefPtr<LabelAtlas> label;
    RefPtr<LabelScrollHelper> helper;
    Rolls rolls;
};

TEST_F(LabelScrollTest, RollsInTwentyFiveStepsThenShowsTheExactValue) {
    scene->addChild(label);
    helper->scrollToNum(60);
    // 60 / 25 is cut to steps of 2, one every three frames starting with the first, so the 25th
    // comes at frame 73 and shows 25 * 2 = 50. The closing step at frame 75 makes up the missing
    // 10 and reports the roll as over.
    testing_support::runFrames(73);
    EXPECT_EQ(rolls.values.size(), 25u);
    EXPECT_EQ(rolls.values.front(), 2);
    EXPECT_EQ(rolls.values.back(), 50);
    EXPECT_EQ(label->getString(), "50");
    EXPECT_TRUE(rolls.overs.empty());
    testing_support::runFrames(2); // 75 frames: 1.25 s.
    EXPECT_EQ(label->getString(), "60");
    EXPECT_EQ(rolls.values.back(), 60);
    ASSERT_EQ(rolls.overs.size(), 1u);
    EXPECT_EQ(rolls.overs[0], label.get());
}

TEST_F(LabelScrollTest, SmallChangesStepByOnesAndDownwardsToo) {
    scene->addChild(label);
    helper->scrollToNum(10);
    testing_support::runFor(1.0f);
    // 10 / 25 would be cut to 0, so the step is 1 instead. The target appears twice: once as the
    // last step and once as the closing report.
    EXPECT_EQ(rolls.values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
    rolls.values.clear();
    helper->scrollToNum(7);
    testing_support::runFor(1.0f);
    EXPECT_EQ(rolls.values, (std::vector<int>{9, 8, 7, 7}));
}

TEST_F(LabelScrollTest, OffStageOrUnchangedTheTextJustShowsTheTarget) {
    // The label is not in the scene yet, so the text is set at once and the delegate hears
    // nothing.
    helper->scrollToNum(60);
    EXPECT_EQ(label->getString(), "60");
    scene->addChild(label);
    // The target is already shown, so no roll starts here either.
    helper->scrollToNum(60);
    testing_support::runFor(2.0f);
    EXPECT_TRUE(rolls.values.empty());
    EXPECT_TRUE(rolls.overs.empty());
}

TEST_F(LabelScrollTest, ANewTargetStopsTheRollInProgress) {
    scene->addChild(label);
    helper->scrollToNum(100); // Steps of 4.
    testing_support::runFrames(6);
    helper->scrollToNum(0);
    testing_support::runFor(2.0f);
    EXPECT_EQ(label->getString(), "0");
    // The interrupted roll never reports its end; the one entry belongs to the roll down to 0.
    EXPECT_EQ(rolls.overs.size(), 1u);
    // A plain node is no label to roll, so creation fails with null.
    EXPECT_EQ(LabelScrollHelper::create(Node::create(), nullptr), nullptr);
}

// ---- LoadingBarScrollHelper ----

struct Percents : LoadingBarScrollHelperrDelegate {
    void onLoadingBarScrollPercent(float percent) override { seen.push_back(percent); }
    std::vector<float> seen;
};

TEST_F(UiTest, BarSlidesInTwentyFiveStepsToItsTruncatedTarget) {
    testing_support::TempDir dir;
    ASSERT_TRUE(Image(100, 10).savePNG(dir.file("bar.png")));
    auto bar = ProgressBar::create(dir.file("bar.png"), 10.0f);
    scene->addChild(bar);
    Percents percents;
    auto helper = LoadingBarScrollHelper::create(bar, &percents);
    helper->scrollToPersent(60.5f);
    // Slightly more than the 1.25 s that 25 steps of three frames take, so the closing step is
    // included.
    testing_support::runFor(1.3f);
    ASSERT_EQ(percents.seen.size(), 26u);
    // Each step is (60.5 - 10) / 25 = 2.02, so the first shows 12.02. The 25th reaches 60.5 and a
    // 26th report then sets the truncated 60. The steps are compared with a tolerance because
    // float sums drift.
    EXPECT_NEAR(percents.seen[0], 12.02f, 1e-3f);
    EXPECT_NEAR(percents.seen[24], 60.5f, 1e-3f);
    EXPECT_FLOAT_EQ(percents.seen[25], 60.0f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 60.0f);
    EXPECT_EQ(LoadingBarScrollHelper::create(Node::create(), nullptr), nullptr);
}

// ---- Exit ----

TEST_F(UiTest, ReleasingTheBackKeyEndsTheApplicationOnce) {
    Exit* exit = Exit::getInstance();
    EXPECT_TRUE(exit->isListening());
    auto* dispatcher = EventDispatcher::getInstance();
    // Neither pressing the back key nor releasing another key may end the application.
    dispatcher->dispatchKey(KeyCode::BACK, true);
    dispatcher->dispatchKey(KeyCode::ENTER, false);
    EXPECT_FALSE(Director::getInstance()->isEnding());
    dispatcher->dispatchKey(KeyCode::BACK, false);
    EXPECT_TRUE(Director::getInstance()->isEnding());
    // The handler stops listening once it has fired, which leaves no listener for a second release
    // to reach.
    EXPECT_FALSE(exit->isListening());
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

} // namespace
