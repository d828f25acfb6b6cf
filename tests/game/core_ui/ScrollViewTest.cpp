/*
 * Sends touches and wheel turns through the event dispatcher to a scroll view in a running scene,
 * then checks where the view comes to rest. The offset is the view's own y position: 0 at the near
 * end and 1280 - 3000 = -1720 at the far end, so scrolling to point p puts the view at -p. Drags
 * act at once, while glides, eases and timed scrolls move only as the test runs frames. A check
 * placed between two runs of frames therefore sees the movement halfway.
 */
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerScrollWheel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ui/UtilScrollView.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A vertical map 3000 units tall in a 720 x 1280 window, dragged with one finger.
class ScrollViewTest : public ::testing::Test {
protected:
    // The scene must be running before touches are sent, since the dispatcher reaches the view
    // through it.
    void SetUp() override {
        auto scene = Scene::create();
        SceneManager::getInstance()->runWithScene(scene);
        view = UtilScrollView::create(UtilScrollView::kVertical, Size(720, 3000));
        scene->addChild(view);
    }
    // Sends a whole one-finger drag through the given heights, of which there must be at least
    // one. With release false the finger stays down, so a test can go on with the same touch.
    void drag(std::initializer_list<float> ys, bool release = true) {
        auto* d = EventDispatcher::getInstance();
        auto it = ys.begin();
        d->dispatchTouch(TouchPhase::Began, 0, Vec2(300, *it));
        // The iterator is not advanced after the touch begins, so the first height is sent again
        // as a move. The view only notes that one, and each later height then counts with its full
        // distance.
        for (; it != ys.end(); ++it) {
            d->dispatchTouch(TouchPhase::Moved, 0, Vec2(300, *it));
        }
        if (release) {
            d->dispatchTouch(TouchPhase::Ended, 0, Vec2(300, *(ys.end() - 1)));
        }
    }
    float offset() const { return view->getPositionY(); }
    RefPtr<UtilScrollView> view;
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisOnly) {
    view->jumpToPoint(500);
    EXPECT_FLOAT_EQ(offset(), -500.0f);
    auto* d = EventDispatcher::getInstance();
    d->dispatchTouch(TouchPhase::Began, 0, Vec2(300, 600));
    d->dispatchTouch(TouchPhase::Moved, 0, Vec2(300, 600)); // The first move only notes.
    d->dispatchTouch(TouchPhase::Moved, 0, Vec2(350, 640));
    // The finger rose by 40, so -500 becomes -460; the 50 units sideways are ignored.
    EXPECT_FLOAT_EQ(offset(), -460.0f);
    EXPECT_FLOAT_EQ(view->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(view->getMaxBorder(), 3000.0f);
}

TEST_F(ScrollViewTest, PulledPastTheTopItStopsAtOneHundredAndEasesBackOnRelease) {
    // From offset 0 the moves to 650 and 700 are taken and give 100. The move to 750 would give
    // 150 and is refused.
    drag({600, 650, 700, 750}, false);
    EXPECT_FLOAT_EQ(offset(), 100.0f);
    EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Moved, 0, Vec2(300, 800));
    EXPECT_FLOAT_EQ(offset(), 100.0f); // Refused: 150 past the top.
    EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Ended, 0, Vec2(300, 800));
    EXPECT_FLOAT_EQ(view->getSpeed(), 0.0f);
    // The ease takes six frames. The check after the fifth shows that the view is not simply put
    // back at the end.
    testing_support::runFrames(5);
    EXPECT_NE(offset(), 0.0f);     // A back-out ease overshoots before it lands.
    testing_support::runFrames(1); // 0.1 s.
    EXPECT_FLOAT_EQ(offset(), 0.0f);
}

TEST_F(ScrollViewTest, AFlingGlidesSlowsAndStops) {
    view->jumpToPoint(500);
    drag({600, 570, 540, 510});
    // The last move of -30 is lessened by 0.3 and then scaled by 0.99, which gives -29.403 as the
    // speed at release.
    EXPECT_FLOAT_EQ(view->getSpeed(), -30.0f * 0.99f + 0.3f * 0.99f);
    float afterRelease = offset();
    testing_support::runFrames(10);
    float moved = afterRelease - offset();
    EXPECT_GT(moved, 200.0f);
    testing_support::runFor(5.0f);
    // The speed may keep a fraction below 1, so it is compared as an integer. The further second
    // of frames shows that this remainder no longer moves the view.
    EXPECT_EQ(int(view->getSpeed()), 0);
    float rest = offset();
    testing_support::runFor(1.0f);
    EXPECT_FLOAT_EQ(offset(), rest);
    EXPECT_LE(rest, 0.0f);
    EXPECT_GE(rest, -(3000.0f - 1280.0f));
}

TEST_F(ScrollViewTest, GlidingPastTheFarEndSettlesOnIt) {
    view->jumpToPoint(1700);    // 20 short of the far end (1720).
    // The three moves of -40 take the offset from -1700 to -1820, just at the 100 units a drag may
    // go past an end.
    drag({600, 560, 520, 480}); // Ends 100 past it, heading out.
    EXPECT_LT(offset(), -1800.0f);
    testing_support::runFor(3.0f);
    EXPECT_FLOAT_EQ(offset(), -1720.0f);
}

TEST_F(ScrollViewTest, ScrollToPointTakesTouchAwayUntilItArrives) {
    view->scrollToPoint(1000, 0.5f);
    EXPECT_FALSE(view->isTouchEnabled());
    // This drag would shift the view by 200 if it were heard, and the exact arrival at -1000 below
    // shows that it was not.
    drag({600, 700, 800});
    // Half a second is 30 frames, so touch must still be off after 29 and come back with the last
    // one.
    testing_support::runFrames(29);
    EXPECT_FALSE(view->isTouchEnabled());
    testing_support::runFrames(1);
    EXPECT_FLOAT_EQ(offset(), -1000.0f);
    EXPECT_TRUE(view->isTouchEnabled());
}

TEST_F(ScrollViewTest, APointAskedForPastAnEndStopsAtThatEnd) {
    // (how, point asked for, offset reached): the far end is 3000 - 1280 = 1720 away.
    const struct {
        bool glide;
        float point;
        float offset;
    } cases[] = {{false, 2500, -1720},
                 {false, -300, 0},
                 {false, 1720, -1720},
                 {true, 9000, -1720},
                 {true, -40, 0}};
    for (const auto& c : cases) {
        // Each case starts from the middle, so a view that ignored the request would stay at -800
        // and fail.
        view->jumpToPoint(800);
        if (c.glide) {
            view->scrollToPoint(c.point, 0.5f);
            // Runs a little longer than the 0.5 s scroll so that it has surely arrived.
            testing_support::runFor(0.6f);
        } else {
            view->jumpToPoint(c.point);
        }
        EXPECT_FLOAT_EQ(offset(), c.offset) << c.point << (c.glide ? " gliding" : " jumping");
    }
}

// The desktop's mouse wheel: whole steps towards the far end when turned away, never past an
// end, and nothing while a scroll of the view's own runs or a view in front takes the wheel.
TEST_F(ScrollViewTest, TheMouseWheelScrollsByStepsWithinTheEnds) {
    auto* d = EventDispatcher::getInstance();
    const float step = UtilScrollView::kWheelStep;
    EXPECT_TRUE(d->dispatchScrollWheel(Vec2(300, 600), 1));
    EXPECT_FLOAT_EQ(offset(), -step);
    EXPECT_TRUE(d->dispatchScrollWheel(Vec2(300, 600), -5));
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    // Forty steps are meant to overshoot the 1720 units there are, so the offset is cut to the far
    // end.
    d->dispatchScrollWheel(Vec2(300, 600), 40);
    EXPECT_FLOAT_EQ(offset(), -(3000.0f - 1280.0f));
    d->dispatchScrollWheel(Vec2(300, 600), -2);
    EXPECT_FLOAT_EQ(offset(), -(3000.0f - 1280.0f) + 2 * step);

    view->scrollToPoint(0, 0.5f);
    EXPECT_FALSE(d->dispatchScrollWheel(Vec2(300, 600), 1));
    // Lets the 30-frame scroll finish. Otherwise the wheel would be refused for that reason and
    // the check of the view in front would prove nothing.
    testing_support::runFrames(40);

    auto front = Node::create();
    // The higher order puts this node in front of the scroll view, so its listener is asked first.
    SceneManager::getInstance()->getRunningScene()->addChild(front, 10);
    int heard = 0;
    auto panel = EventListenerScrollWheel::create();
    // Counts the call and returns true in one expression, which takes the wheel and keeps it from
    // the view behind.
    panel->onScroll = [&](const Vec2&, float) { return ++heard > 0; };
    d->addEventListenerWithSceneGraphPriority(panel.get(), front.get());
    float before = offset();
    EXPECT_TRUE(d->dispatchScrollWheel(Vec2(300, 600), 1));
    EXPECT_EQ(heard, 1);
    EXPECT_FLOAT_EQ(offset(), before);
}

} // namespace
