/*
 * Sends touches through the event dispatcher at widgets on a stage and checks which listeners hear
 * them, in what order and with what effect. The fixture puts one button in the scene, and its
 * touch and click listeners write into the same `events` list, so the order between the two kinds
 * shows. Whole touches go through tap(); tests that need the state between two phases call the
 * dispatcher themselves. A gate is a local of its test, so TearDown has to take it away from the
 * dispatcher again.
 */
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/StageFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TeachGate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A gate that answers as told and remembers whom it was asked about.
class RecordingGate : public TeachGate {
public:
    bool allow = true;
    std::vector<std::string> asked;
    // Notes the key before answering, so a refused question lands in `asked` just like a granted
    // one.
    bool getTeachEnable(TeachWidget& widget) override {
        asked.push_back(widget.getKey());
        return allow;
    }
};

class WidgetTouchTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        button = Button::create();
        button->setContentSize(Size(100, 60));
        button->setPosition(200, 200); // Covers 150..250 x 170..230.
        button->addTouchEventListener([this](Ref*, Widget::TouchEventType type) {
            // Indexed by the number of the event type, so the names must stand in the order of the
            // TouchEventType values.
            static const char* names[] = {"began", "moved", "ended", "canceled"};
            events.push_back(names[int(type)]);
        });
        button->addClickEventListener([this](Ref*) { events.push_back("click"); });
        scene->addChild(button.get());
    }
    // The dispatcher is a singleton that outlives the test, while a gate on the test's stack is
    // already gone by now; a later touch would ask a dead object.
    void TearDown() override { handGate(nullptr); }
    static void handGate(TeachGate* gate) { EventDispatcher::getInstance()->setTeachGate(gate); }

    // A touch that begins at `from`, moves to `to`, ends there, and a frame.
    static void tap(Vec2 from, Vec2 to) {
        auto* dispatcher = EventDispatcher::getInstance();
        dispatcher->dispatchTouch(TouchPhase::Began, 1, from);
        // Sent even when both points are the same, which is why a plain tap logs "moved" between
        // "began" and "ended".
        dispatcher->dispatchTouch(TouchPhase::Moved, 1, to);
        dispatcher->dispatchTouch(TouchPhase::Ended, 1, to);
        frames(1);
    }
    static void tap(Vec2 at) { tap(at, at); }

    RefPtr<Button> button;
    std::vector<std::string> events;
    using Events = std::vector<std::string>;
};

TEST_F(WidgetTouchTest, ReleaseInsideClicksAndReleaseOutsideCancels) {
    tap(Vec2(200, 200));
    EXPECT_EQ(events, (Events{"began", "moved", "ended", "click"}));
    events.clear();
    tap(Vec2(200, 200), Vec2(400, 400));
    EXPECT_EQ(events, (Events{"began", "moved", "canceled"}));
    events.clear();
    // Leaving and coming back before the release still clicks.
    auto* dispatcher = EventDispatcher::getInstance();
    dispatcher->dispatchTouch(TouchPhase::Began, 1, Vec2(200, 200));
    dispatcher->dispatchTouch(TouchPhase::Moved, 1, Vec2(400, 400));
    // The highlight follows the finger while the touch is still held: off at (400,400), on again
    // at (210,210).
    EXPECT_FALSE(button->isHighlighted());
    dispatcher->dispatchTouch(TouchPhase::Moved, 1, Vec2(210, 210));
    EXPECT_TRUE(button->isHighlighted());
    dispatcher->dispatchTouch(TouchPhase::Ended, 1, Vec2(210, 210));
    EXPECT_EQ(events.back(), "click");
}

TEST_F(WidgetTouchTest, UntouchableDisabledHiddenOrMissedWidgetsClaimNothing) {
    // The right edge is at 250, so 300 misses. `events` is not cleared between the four taps, so
    // the one check at the end covers them all; each setting is undone before the next, which
    // leaves every tap a single reason to miss.
    tap(Vec2(300, 200)); // Beside it.
    button->setTouchEnabled(false);
    tap(Vec2(200, 200));
    button->setTouchEnabled(true);
    button->setEnabled(false);
    tap(Vec2(200, 200));
    // Has to be read before the button is enabled again, as the picture depends on that state.
    EXPECT_EQ(button->getShownPicture(), 2);
    button->setEnabled(true);
    button->setVisible(false);
    tap(Vec2(200, 200));
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTouchTest, AClaimedTouchIsKeptFromWidgetsBehind) {
    auto behind = Button::create();
    behind->setContentSize(Size(400, 400));
    behind->setPosition(200, 200);
    int behindClicks = 0;
    behind->addClickEventListener([&](Ref*) { ++behindClicks; });
    // The order of -1 puts it behind the fixture's button. With 400 x 400 around (200,200) it
    // covers 0..400 both ways, so the tap lies on both buttons.
    scene->addChild(behind.get(), -1);
    tap(Vec2(200, 200));
    EXPECT_EQ(behindClicks, 0);
    // Without swallowing, the touch goes on to the button behind, whose count rises from 0 to 1.
    button->setSwallowTouches(false);
    tap(Vec2(200, 200));
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(WidgetTouchTest, TheGateIsAskedOncePerReleaseInsideAndARefusalDeliversNothing) {
    RecordingGate gate;
    handGate(&gate);
    button->setKey("main_start");
    gate.allow = false;
    tap(Vec2(200, 200));
    EXPECT_EQ(events, (Events{"began", "moved"})); // Neither the click nor a cancel.
    // One question for the three phases of the touch, carrying the key set above.
    EXPECT_EQ(gate.asked, std::vector<std::string>{"main_start"});
    gate.allow = true;
    events.clear();
    tap(Vec2(200, 200));
    EXPECT_EQ(events, (Events{"began", "moved", "ended", "click"}));
    // A release outside never reaches the gate: it would spend an awaited press.
    events.clear();
    tap(Vec2(200, 200), Vec2(500, 500));
    // The two questions come from the refused and the allowed tap; the release at (500,500) adds
    // none.
    EXPECT_EQ(gate.asked.size(), 2u);
    EXPECT_EQ(events.back(), "canceled");
}

TEST_F(WidgetTouchTest, ARefusedClickLeavesACheckBoxAsItWas) {
    auto box = CheckBox::create("", "");
    box->setContentSize(Size(50, 50));
    box->setPosition(500, 500);
    std::vector<CheckBox::EventType> changes;
    box->addEventListener([&](Ref*, CheckBox::EventType type) { changes.push_back(type); });
    scene->addChild(box.get());
    tap(Vec2(500, 500));
    EXPECT_TRUE(box->isSelected());
    RecordingGate gate;
    gate.allow = false;
    handGate(&gate);
    // The refused tap must neither flip the box nor call its listener; the list compared at the
    // end would show a third entry.
    tap(Vec2(500, 500));
    EXPECT_TRUE(box->isSelected());
    handGate(nullptr);
    tap(Vec2(500, 500));
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(changes, (std::vector<CheckBox::EventType>{CheckBox::EventType::SELECTED,
                                                         CheckBox::EventType::UNSELECTED}));
}

TEST_F(WidgetTouchTest, AClickHandlerMayRemoveItsOwnButton) {
    // The handler gives up both the scene's and the fixture's reference, so the button has to
    // survive its own click delivery without either of them.
    button->addClickEventListener([this](Ref*) {
        button->removeFromParent();
        button.reset();
    });
    tap(Vec2(200, 200));
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WidgetTouchTest, ChildrenCutOffByAScrollViewCannotBeTouchedThere) {
    auto view = ScrollView::create();
    view->setContentSize(Size(100, 100));
    view->setPosition(400, 0); // Shows 400..500 x 0..100.
    view->setInnerContainerSize(Size(100, 400));
    auto item = Button::create();
    item->setContentSize(Size(80, 80));
    item->setPosition(50, 150); // In the inner area, above the window.
    int clicks = 0;
    item->addClickEventListener([&](Ref*) { ++clicks; });
    view->addChild(item.get());
    scene->addChild(view.get());
    view->jumpToBottom();
    // At the bottom the item lies at 410..490 x 110..190, so this point is on the item but above
    // the window, which ends at y 100.
    tap(Vec2(450, 150));
    EXPECT_EQ(clicks, 0);
    // A drag of 400 down stops at the far edge of the inner area, 300 down.
    auto* dispatcher = EventDispatcher::getInstance();
    dispatcher->dispatchTouch(TouchPhase::Began, 1, Vec2(420, 95));
    dispatcher->dispatchTouch(TouchPhase::Moved, 1, Vec2(425, -305));
    dispatcher->dispatchTouch(TouchPhase::Ended, 1, Vec2(425, -305));
    // The inner area is 400 high in a window of 100, so it can go down by 300 at most. The 5
    // sideways are lost because it is exactly as wide as the window.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
    tap(Vec2(450, 50));
    EXPECT_EQ(clicks, 0);
    // Moves the item's centre from y 150 to y 50, inside the window, so the tap that missed a
    // moment ago now hits.
    view->jumpToPosition(Vec2(0, -100));
    tap(Vec2(450, 50));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, TheTeachArrowIsPlacedTurnedAndMirroredInTheWidget) {
    // Counted relative to what the button already holds, as it may have children of its own.
    size_t before = button->getChildrenCount();
    button->showTeachArrow(Node::create(), -45, 0.5f, 1.0f, true);
    ASSERT_EQ(button->getChildrenCount(), before + 1);
    Node* arrow = button->getChildren().back().get();
    // The factors 0.5 and 1.0 are taken of the button's 100 x 60, giving the middle of the top
    // edge.
    EXPECT_EQ(arrow->getPosition(), Vec2(50, 60));
    EXPECT_EQ(arrow->getRotation(), -45);
    EXPECT_EQ(arrow->getScaleX(), -1);
    button->showTeachArrow(nullptr, 0, 0, 0, false); // No finger to show.
    EXPECT_EQ(button->getChildrenCount(), before + 1);
}

} // namespace
