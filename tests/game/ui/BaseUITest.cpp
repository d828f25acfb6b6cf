/*
 * Follows a panel through its life: built hidden from a layout, animated in, closed by its button,
 * animated out, detached and at last dropped. The test panel writes down its hook calls and the
 * audio engine records the effects, so a test runs a counted number of frames and compares the
 * sequence. The counts come from the layout's 0.3 s and 0.2 s animations, with 0.1 s of waiting
 * before the first and after the second. Pause events depend on the installed panel host, which a
 * test may replace.
 */
#include "game/ui/BaseUI.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/StageFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "game/battle/model/BattlePauseEvent.h"
#include "game/core/EventCenter.h"
#include "game/core/ui/LayoutUtil.h"
#include "game/ui/PanelHost.h"
#include "game/ui/PauseEvent.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// In 0.3 s, out 0.2 s (18 and 12 frames at 60 per second).
const char* kPanelLayout = R"({
  "root": {"name": "root", "size": [720, 1280], "children": [
    {"type": "Panel", "name": "node", "size": [400, 300], "position": [160, 490], "children": [
      {"type": "Button", "name": "close", "size": [80, 80], "position": [200, 150]}]}]},
  "animations": [
    {"name": "window_in", "tracks": [{"widget": "node", "frames": [
      {"time": 0, "scale": 0}, {"time": 0.3, "scale": 1, "ease": "backOut"}]}]},
    {"name": "window_out", "tracks": [{"widget": "node", "frames": [
      {"time": 0, "scale": 1}, {"time": 0.2, "scale": 0}]}]},
    {"name": "normal", "loop": true, "tracks": [{"widget": "node", "frames": [
      {"time": 0, "rotation": 0}, {"time": 1, "rotation": 5}]}]}]})";

// A running level of one limit kind, with the default's sound.
class LevelPanelHost : public PanelHost {
public:
    explicit LevelPanelHost(bool timeLimited) : _timeLimited(timeLimited) {}
    void playEffect(const std::string& effect) override { _default.playEffect(effect); }
    bool isRunningLevelTimeLimited() override { return _timeLimited; }

private:
    // Bound while this host is built, before the test installs it, so playEffect hands the sound
    // to another host and does not call itself.
    PanelHost& _default = PanelHost::get();
    bool _timeLimited;
};

// A panel as the game writes them: the close button closes, and is untouchable while the
// panel animates. Every hook call is written down.
class TestPanel : public BaseUI {
public:
    static RefPtr<TestPanel> create() { return makeAutoreleased<TestPanel>(); }
    std::vector<std::string> calls;
    Button* close = nullptr;

    void getUIChildren(Widget* root) override {
        calls.push_back("children");
        close = dynamic_cast<Button*>(LayoutUtil::getChildFromRoot2(root, "node", "close"));
        close->addClickEventListener([this](Ref* sender) {
            // Noted before the removal starts, so "click" stands ahead of "forbidden" and
            // "outStart" in the record.
            calls.push_back("click");
            autoRemove(sender);
        });
        // Comes last because it leads straight to forbidden(), which already needs the close
        // pointer.
        doInAction();
    }
    void forbidden() override {
        calls.push_back("forbidden");
        close->setTouchEnabled(false);
    }
    void unseal() override {
        calls.push_back("unseal");
        close->setTouchEnabled(true);
    }
    void windowInActionExecute() override { calls.push_back("inStart"); }
    void windowInActionDoneExecute() override { calls.push_back("inDone"); }
    void windowOutActionExecute() override { calls.push_back("outStart"); }
    void windowOutActionDoneExecute() override { calls.push_back("outDone"); }
};

// Turns pause events into words in the order they arrive. The callbacks capture this, so a watcher
// must stay where it was built while it observes.
struct Watcher : Event_NS::EventObserver {
    std::vector<std::string> seen;
    Watcher() {
        auto* centre = Event_NS::EventCenter::getInstance();
        centre->addObserver<BattlePauseEvent>(this, [this](BattlePauseEvent* e) {
            seen.push_back(e->getIsPause() ? "pause" : "resume");
        });
        centre->addObserver<PauseEvent>(this, [this](PauseEvent*) { seen.push_back("countdown"); });
    }
};

class BaseUITest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        audio = RecordingAudioEngine::install();
        // Registered under "ui/", while getUI is given the bare file name.
        FileUtils::getInstance()->addMemoryFile("ui/TestPanel.json", kPanelLayout);
        panel = TestPanel::create();
    }
    void TearDown() override {
        // A host installed by a test is a local of that test and is gone by now, so its pointer is
        // taken out before the panel is let go.
        PanelHost::install(nullptr);
        panel.reset();
        Event_NS::EventCenter::destoryInstance();
    }
    Widget* show() {
        Widget* root = panel->getUI("TestPanel.json");
        // getUI gives null when the layout is missing, and then there is nothing to add to the
        // scene.
        if (root) {
            scene->addChild(root);
        }
        return root;
    }
    // The tests tap at (360, 640), where the close button sits: the node's position (160, 490)
    // plus the button's own (200, 150).
    static void tapAt(Vec2 at) {
        EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Began, 1, at);
        EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Ended, 1, at);
    }
    size_t sounds() const { return audio->namesOf("effect").size(); }

    RecordingAudioEngine* audio = nullptr;
    RefPtr<TestPanel> panel;
    using Calls = std::vector<std::string>;
};

TEST_F(BaseUITest, ShowsHiddenThenRunsTheInAnimationWithInputOffUntilItEnds) {
    Widget* root = show();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(panel->getWidget(), root);
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(panel->calls, (Calls{"children", "forbidden"}));
    frames(6); // 0.1 s.
    // Input is turned off twice: once when the panel is built and again when the animation really
    // starts, after the 0.1 s wait.
    EXPECT_EQ(panel->calls, (Calls{"children", "forbidden", "forbidden", "inStart"}));
    EXPECT_EQ(audio->namesOf("effect"),
              std::vector<std::string>{"soundAndMusic/104_window_in_out.mp3"});
    // The animation has begun but the root is still hidden; it appears one frame later.
    EXPECT_FALSE(root->isVisible());
    frames(1);
    EXPECT_TRUE(root->isVisible());
    tapAt(Vec2(360, 640)); // The close button, while the panel grows: nothing.
    EXPECT_EQ(panel->calls.back(), "inStart");
    // With the single frame above this makes 18, the full 0.3 s of the in-animation.
    frames(17);
    EXPECT_EQ(panel->calls.back(), "inDone");
    // Input comes back before the done hook is called.
    EXPECT_EQ(panel->calls[panel->calls.size() - 2], "unseal");
    EXPECT_FALSE(root->getLayoutAnimations()->isPlaying(BaseUI::kWindowIn));
}

TEST_F(BaseUITest, ClosingRunsTheOutAnimationThenDetachesAndDropsTheRootATenthLater) {
    // Held by a RefPtr because the panel lets the root go during this test, while the root is
    // still looked at afterwards.
    RefPtr<Widget> root = show();
    frames(6 + 18);
    panel->playnormal();
    EXPECT_TRUE(root->getLayoutAnimations()->isPlaying(BaseUI::kNormal));
    panel->calls.clear();
    tapAt(Vec2(360, 640));
    EXPECT_EQ(panel->calls, (Calls{"click", "forbidden", "outStart"}));
    EXPECT_FALSE(root->getLayoutAnimations()->isPlaying(BaseUI::kNormal));
    // One sound for coming in and one for going out.
    EXPECT_EQ(sounds(), 2u);
    tapAt(Vec2(360, 640)); // Input stays off while it leaves.
    // Frame 11 of 12: the root must still hang in the scene. The next frame completes the 0.2 s
    // and detaches it.
    frames(11);
    EXPECT_EQ(panel->calls.back(), "outStart");
    EXPECT_EQ(root->getParent(), scene.get());
    frames(1);
    // A single "click" although the button was tapped twice: the second tap came while input was
    // off.
    EXPECT_EQ(panel->calls, (Calls{"click", "forbidden", "outStart", "unseal", "outDone"}));
    EXPECT_EQ(root->getParent(), nullptr);
    // Detached is not yet dropped: the panel keeps its root for another 0.1 s, six frames.
    EXPECT_EQ(panel->getWidget(), root.get());
    frames(5);
    EXPECT_NE(panel->getWidget(), nullptr);
    frames(1); // 0.1 s after the out-animation ended.
    EXPECT_EQ(panel->getWidget(), nullptr);
    EXPECT_TRUE(root->getLayoutAnimations()->getNames().empty());

    // The panel object stays and shows again.
    panel->calls.clear();
    ASSERT_NE(show(), nullptr);
    frames(6 + 18);
    EXPECT_EQ(panel->calls.back(), "inDone");
}

TEST_F(BaseUITest, ARebuiltPanelKeepsItsNewRootWhenTheOldOneIsDropped) {
    RefPtr<Widget> first = show();
    frames(24);
    panel->windowOutAction();
    // The out-animation ends here and the first root's drop is due six frames later.
    frames(12);
    Widget* second = show(); // Within the 0.1 s before the old root is dropped.
    // Runs past that moment. The late drop must clear the first root only, not whatever root the
    // panel holds by then.
    frames(12);
    EXPECT_EQ(panel->getWidget(), second);
    EXPECT_TRUE(first->getLayoutAnimations()->getNames().empty());
}

TEST_F(BaseUITest, OnlyATimeLimitedLevelIsPausedAndResumed) {
    Watcher watcher;
    panel->pauseEvent(true);
    panel->sendPauseEvent();
    EXPECT_TRUE(watcher.seen.empty()); // No level runs.
    LevelPanelHost moves(false);
    PanelHost::install(&moves);
    panel->pauseEvent(true);
    EXPECT_TRUE(watcher.seen.empty());
    LevelPanelHost timed(true);
    PanelHost::install(&timed);
    // Only now do events arrive: the earlier calls, without a level and with a level limited by
    // moves, left the record empty.
    panel->pauseEvent(true);
    panel->pauseEvent(false);
    panel->sendPauseEvent();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"pause", "resume", "countdown"}));
}

TEST_F(BaseUITest, AMissingLayoutShowsNothingAndSaysSo) {
    testing_support::LogCapture log;
    // The name is set because the log message quotes it.
    panel->setName("Broken");
    EXPECT_EQ(panel->getUI("Missing.json"), nullptr);
    EXPECT_EQ(panel->getWidget(), nullptr);
    // Without a root both calls must simply do nothing.
    panel->windowOutAction();
    panel->playnormal();
    EXPECT_TRUE(log.contains("ui", "panel 'Broken' cannot show"));
}

} // namespace
