/*
 * Plays the key-frame animations of a layout parsed from a JSON string and checks widget values,
 * completion callbacks, pausing, looping and clean-up. The fixture creates the widget tree, puts
 * it on stage and fetches its animation set. Time passes only through frames of 1/60 s, so a
 * duration of 0.5 s is exactly 30 frames, and many checks look at the frame just before and the
 * frame at which something is due.
 */
#include "engine/scene/StageFixture.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using testing_support::LogCapture;

namespace {

// A 0.5 s animation (30 frames at 60 per second) moving, turning and fading "box", a looping
// one, and one that hides the box at 0.2 s.
const char* kLayout = R"({
  "root": {"name": "root", "size": [720, 1280], "children": [
    {"type": "Panel", "name": "box", "size": [10, 10]}]},
  "animations": [
    {"name": "move", "tracks": [{"widget": "box", "frames": [
      {"time": 0, "position": [0, 0], "rotation": 0, "opacity": 0},
      {"time": 0.5, "position": [100, 50], "rotation": 90, "opacity": 255}]}]},
    {"name": "bounce", "tracks": [{"widget": "box", "frames": [
      {"time": 0, "scale": 0, "ease": "backOut"}, {"time": 0.5, "scale": 1}]}]},
    {"name": "normal", "loop": true, "tracks": [{"widget": "box", "frames": [
      {"time": 0, "position": [0, 0]}, {"time": 0.25, "position": [10, 0]}]}]},
    {"name": "hide", "tracks": [{"widget": "box", "frames": [
      {"time": 0, "visible": true}, {"time": 0.2, "visible": false}]}]},
    {"name": "whole", "duration": 1, "tracks": [{"widget": "", "frames": [
      {"time": 0, "scale": 2}]}]}
  ]})";

class LayoutAnimationTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The name given here is what log messages call the layout.
        root = LayoutReader::createWidgetFromString(kLayout, "Anim.json");
        ASSERT_NE(root, nullptr);
        // The root must be on stage, since animations don't advance elsewhere.
        scene->addChild(root.get());
        // box and animations are plain pointers into what the root owns. They must not be used
        // once the root is gone.
        box = root->getWidgetByPath("box");
        animations = root->getLayoutAnimations();
    }
    RefPtr<Widget> root;
    Widget* box = nullptr;
    LayoutAnimationSet* animations = nullptr;
};

TEST_F(LayoutAnimationTest, PlaysKeyFramesAndCompletesExactlyAtItsDuration) {
    int completions = 0;
    ASSERT_TRUE(animations->play("move", [&] { ++completions; }));
    frames(15); // Half way.
    EXPECT_NEAR(box->getPositionX(), 50, 0.01);
    EXPECT_NEAR(box->getPositionY(), 25, 0.01);
    EXPECT_NEAR(box->getRotation(), 45, 0.01);
    // Half of 255 is 127.5, so the rounding may go either way.
    EXPECT_NEAR(box->getOpacity(), 128, 1);
    frames(14);
    // 29 of 30 frames have passed: one frame short of the end, nothing may have completed.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(animations->isPlaying("move"));
    frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animations->isPlaying("move"));
    // An exact comparison: the last frame must land on the final key itself, without a rest of
    // interpolation error.
    EXPECT_EQ(box->getPosition(), Vec2(100, 50));
    frames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(LayoutAnimationTest, EasesFollowTheirCurve) {
    animations->play("bounce");
    frames(15);
    // The ease of the first key shapes the stretch up to the second. From scale 0 to 1 the scale
    // equals the curve's value at half time.
    EXPECT_NEAR(box->getScale(), ease(EaseType::BackOut, 0.5f, 0), 1e-3);
    EXPECT_GT(box->getScale(), 1.0f); // Back-out overshoots before it settles.
    frames(15);
    EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
}

TEST_F(LayoutAnimationTest, StopLeavesTheWidgetsAndNeverCompletes) {
    int completions = 0;
    animations->play("move", [&] { ++completions; });
    frames(10);
    Vec2 at = box->getPosition();
    animations->stop("move");
    frames(40);
    // The box stays a third of the way along: it neither jumps back to the start nor on to the
    // last key.
    EXPECT_EQ(box->getPosition(), at);
    EXPECT_EQ(completions, 0);
}

TEST_F(LayoutAnimationTest, PauseHoldsAndResumeGoesOnWhereItStood) {
    int completions = 0;
    animations->play("move", [&] { ++completions; });
    frames(15);
    animations->pause("move");
    EXPECT_TRUE(animations->isPaused("move"));
    // Far more frames than the 15 that remain, so a pause that let time run on would complete
    // here.
    frames(60);
    EXPECT_NEAR(box->getPositionX(), 50, 0.01);
    EXPECT_EQ(completions, 0);
    animations->resume("move");
    frames(15);
    EXPECT_EQ(completions, 1);
}

TEST_F(LayoutAnimationTest, PlayingAgainRestartsAndOnlyTheLatestRunCompletes) {
    std::vector<int> done;
    animations->play("move", [&] { done.push_back(1); });
    frames(20);
    animations->play("move", [&] { done.push_back(2); });
    // The first run would have ended after 10 of these frames, so an empty list shows that its
    // callback was dropped. The new run needs its full 30.
    frames(29);
    EXPECT_TRUE(done.empty());
    frames(1);
    EXPECT_EQ(done, std::vector<int>{2});
}

TEST_F(LayoutAnimationTest, LoopsRepeatWithoutEverCompleting) {
    int completions = 0;
    animations->play("normal", [&] { ++completions; });
    frames(15 + 7); // One round of 15 frames, then 7 more.
    // The 22 frames are one round and 7 frames of the next, so the box is at 7/15 of the way to
    // 10, about 4.67.
    EXPECT_NEAR(box->getPositionX(), 10.0 * 7 / 15, 0.01);
    frames(300);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(animations->isPlaying("normal"));
}

TEST_F(LayoutAnimationTest, VisibilitySwitchesAtItsKeyAndTheRootCanBeATrack) {
    animations->play("hide");
    // 0.2 s is twelve frames. Visibility isn't blended: the box shows through the eleventh and is
    // gone at the twelfth.
    frames(11);
    EXPECT_TRUE(box->isVisible());
    frames(1);
    EXPECT_FALSE(box->isVisible());
    int completions = 0;
    // The empty widget name in this track stands for the root.
    animations->play("whole", [&] { ++completions; });
    // The only key is at time 0, so its value is set in the first frame. With the 58 below, 59 of
    // the 60 frames for 1 s have passed.
    frames(1);
    EXPECT_FLOAT_EQ(root->getScale(), 2.0f);
    frames(58);
    EXPECT_EQ(completions, 0); // The explicit duration outlasts the last key.
    frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(LayoutAnimationTest, AnUnknownNameDoesNothingButLog) {
    LogCapture log;
    // play() reports failure through its return value.
    EXPECT_FALSE(animations->play("window_out"));
    EXPECT_TRUE(log.contains("ui", "layout 'Anim.json' has no animation 'window_out'"));
}

TEST_F(LayoutAnimationTest, ACompletionMayDropTheWholeLayout) {
    bool done = false;
    // The callback drops the animation set and the root while the set's own animation is
    // finishing, so the player must not touch either of them afterwards.
    animations->play("move", [&] {
        animations->releaseAll();
        root->removeFromParent();
        root.reset();
        done = true;
    });
    frames(31);
    EXPECT_TRUE(done);
}

TEST_F(LayoutAnimationTest, AnimationsStandStillOffStageAndEndWithTheRootsCleanUp) {
    animations->play("move");
    // Without clean-up the animation stays attached and only stands still. It needs all its 30
    // frames after the return, as the 60 spent off stage don't count.
    root->removeFromParentAndCleanup(false);
    frames(60);
    EXPECT_EQ(box->getPosition(), Vec2(0, 0));
    scene->addChild(root.get());
    frames(30);
    EXPECT_EQ(box->getPosition(), Vec2(100, 50));
    animations->play("normal");
    root->removeFromParent(); // With clean-up: its actions stop for good.
    EXPECT_FALSE(animations->isPlaying("normal"));
}

} // namespace
