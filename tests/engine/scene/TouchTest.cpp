/*
 * Sends touches and keys through the EventDispatcher and reads from a shared log who heard them
 * and in which order. The helpers create listeners tied to a node or to a fixed priority, and
 * these append their name and a letter for the phase. A began callback's return value decides
 * whether its listener claims the touch and hears the rest of it. Tests dispatch directly, or
 * queue the input and run a frame.
 */
#include "engine/scene/Touch.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/StageFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A square that claims touches inside itself and writes what it hears into a shared log.
class TouchTest : public StageTest {
protected:
    RefPtr<Node> square(const std::string& name, Vec2 position, int z, bool swallow) {
        auto node = Node::create();
        node->setContentSize(Size(100, 100));
        node->setPosition(position);
        scene->addChild(node, z);
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The callback holds a plain pointer on purpose. The dispatcher keeps the listener until
        // the node is destroyed, so a counted reference here would keep the node alive through its
        // own listener.
        Node* raw = node.get();
        listener->onTouchBegan = [this, name, raw](Touch* t) {
            bool inside = raw->hitTest(t->getLocation());
            // A capital B marks a touch that was claimed, a small b one that was heard but lay
            // outside.
            log += name + (inside ? "B" : "b");
            return inside;
        };
        listener->onTouchMoved = [this, name](Touch*) { log += name + "M"; };
        listener->onTouchEnded = [this, name](Touch*) { log += name + "E"; };
        listener->onTouchCancelled = [this, name](Touch*) { log += name + "C"; };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }
    // Ignores where the touch is: the claim flag alone decides. Moves and cancellations are not
    // logged for these.
    RefPtr<EventListenerTouchOneByOne> fixed(const std::string& name, int priority, bool claim) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name, claim](Touch*) {
            log += name + "B";
            return claim;
        };
        listener->onTouchEnded = [this, name](Touch*) { log += name + "E"; };
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
        return listener;
    }
    // Both phases carry id 0, which ties the end to its beginning, and no frame runs between them.
    void tap(Vec2 at) {
        dispatcher()->dispatchTouch(TouchPhase::Began, 0, at);
        dispatcher()->dispatchTouch(TouchPhase::Ended, 0, at);
    }
    static EventDispatcher* dispatcher() { return EventDispatcher::getInstance(); }
    std::string log;
};

TEST_F(TouchTest, FixedPrioritiesComeFirstThenTheFrontMostNode) {
    square("back", Vec2(0, 0), 0, false);
    square("front", Vec2(50, 50), 1, false);
    fixed("late", 5, false);
    fixed("p2", -2, false);
    fixed("p1", -5, false);
    // (60, 60) lies in both squares, and nobody swallows, so everyone is asked. Negative
    // priorities go first from the lowest up, then the nodes from front to back, then the positive
    // priority.
    dispatcher()->dispatchTouch(TouchPhase::Began, 0, Vec2(60, 60));
    EXPECT_EQ(log, "p1Bp2BfrontBbackBlateB");
}

TEST_F(TouchTest, SwallowingClaimerKeepsTheTouchFromThoseBehind) {
    square("back", Vec2(0, 0), 0, true);
    square("front", Vec2(50, 50), 1, true);
    tap(Vec2(60, 60));
    // The back square isn't even asked, though the point lies inside it too.
    EXPECT_EQ(log, "frontBfrontE");
    log.clear();
    // Outside the front square it is not claimed, so the back one gets it.
    tap(Vec2(10, 10));
    EXPECT_EQ(log, "frontbbackBbackE");
}

TEST_F(TouchTest, MovesAndEndGoOnlyToClaimers) {
    square("a", Vec2(0, 0), 0, false);
    square("b", Vec2(200, 0), 0, false);
    dispatcher()->dispatchTouch(TouchPhase::Began, 0, Vec2(10, 10));
    dispatcher()->dispatchTouch(TouchPhase::Moved, 0, Vec2(250, 10));
    dispatcher()->dispatchTouch(TouchPhase::Ended, 0, Vec2(250, 10));
    // With equal z the square added later is in front, so b is asked first and declines. The move
    // and the end happen over b, yet go to a, because only the claim at the beginning counts.
    EXPECT_EQ(log, "bbaBaMaE");
    log.clear();
    // A move without a began touch reaches nobody.
    dispatcher()->dispatchTouch(TouchPhase::Moved, 0, Vec2(10, 10));
    EXPECT_EQ(log, "");
}

TEST_F(TouchTest, TouchCarriesItsStartPreviousAndCurrentPoints) {
    auto listener = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    listener->onTouchBegan = [](Touch*) { return true; };
    listener->onTouchMoved = [&](Touch* t) {
        // Overwritten by each move, so the last one remains. The delta is the current point minus
        // the previous one: (10, 5) - (4, 5) = (6, 0).
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation(), t->getDelta()};
    };
    dispatcher()->addEventListenerWithFixedPriority(listener, -1);
    dispatcher()->dispatchTouch(TouchPhase::Began, 3, Vec2(1, 1));
    dispatcher()->dispatchTouch(TouchPhase::Moved, 3, Vec2(4, 5));
    dispatcher()->dispatchTouch(TouchPhase::Moved, 3, Vec2(10, 5));
    EXPECT_EQ(seen, (std::vector<Vec2>{{1, 1}, {4, 5}, {10, 5}, {6, 0}}));
}

TEST_F(TouchTest, NodesOffStageHiddenOrPausedHearNothing) {
    // The three silent squares lie in front of the visible one and under the same point, so they
    // would show up first in the log if they were asked.
    auto hidden = square("h", Vec2(0, 0), 3, false);
    hidden->setVisible(false);
    auto paused = square("p", Vec2(0, 0), 2, false);
    paused->pause();
    auto gone = square("g", Vec2(0, 0), 1, false);
    // The local variable still holds the node, so its listener exists. It is silent because the
    // node is off stage, not because it was destroyed.
    gone->removeFromParent();
    square("v", Vec2(0, 0), 0, false);
    tap(Vec2(10, 10));
    EXPECT_EQ(log, "vBvE");
}

TEST_F(TouchTest, DisabledAndRemovedListenersAreSkipped) {
    auto a = fixed("a", -2, true);
    auto b = fixed("b", -1, true);
    a->setEnabled(false);
    // The point doesn't matter, since fixed listeners don't look at it.
    tap(Vec2());
    EXPECT_EQ(log, "bBbE");
    log.clear();
    // A listener removing another during delivery: the removed one hears nothing more.
    a->setEnabled(true);
    // The callback holds b by a counted copy, so the object survives its own removal from the
    // dispatcher.
    a->onTouchBegan = [this, b](Touch*) {
        log += "aB";
        dispatcher()->removeEventListener(b);
        // By declining, the first listener leaves the touch open for the next one. Only the
        // removal keeps b from hearing it.
        return false;
    };
    tap(Vec2());
    EXPECT_EQ(log, "aB");
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
}

TEST_F(TouchTest, DestroyedNodeTakesItsListenersAlong) {
    {
        // The block ends the local reference, and the removal ends the scene's.
        auto node = square("x", Vec2(0, 0), 0, false);
        node->removeFromParent();
    }
    frames(1); // The frame pool lets go of the node.
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchTest, QueuedInputArrivesWithTheNextFrame) {
    square("s", Vec2(0, 0), 0, true);
    dispatcher()->queueTouch(TouchPhase::Began, 0, Vec2(5, 5));
    dispatcher()->queueTouch(TouchPhase::Ended, 0, Vec2(5, 5));
    EXPECT_EQ(log, "");
    frames(1);
    // Both queued phases arrive within the one frame, in the order they were queued.
    EXPECT_EQ(log, "sBsE");
}

TEST_F(TouchTest, SceneChangeCancelsTheTouchInProgress) {
    square("s", Vec2(0, 0), 0, true);
    dispatcher()->dispatchTouch(TouchPhase::Began, 0, Vec2(5, 5));
    SceneManager::getInstance()->replaceScene(Scene::create());
    frames(1);
    dispatcher()->dispatchTouch(TouchPhase::Ended, 0, Vec2(5, 5));
    // The touch was cancelled when the scene changed, so the later end finds no claimer and adds
    // no "E".
    EXPECT_EQ(log, "sBsC");
}

TEST_F(TouchTest, KeysReachEveryKeyboardListenerInOrder) {
    std::string keys;
    auto first = EventListenerKeyboard::create();
    first->onKeyReleased = [&](KeyCode k) { keys += k == KeyCode::BACK ? "1" : "?"; };
    auto second = EventListenerKeyboard::create();
    second->onKeyReleased = [&](KeyCode) {
        keys += "2";
        // Removes itself while the event is being delivered. That must neither disturb the
        // delivery nor leave it listening for the next release.
        dispatcher()->removeEventListener(second);
    };
    second->onKeyPressed = [&](KeyCode) { keys += "p"; };
    dispatcher()->addEventListenerWithFixedPriority(second, 1);
    dispatcher()->addEventListenerWithFixedPriority(first, -128);
    dispatcher()->queueKey(KeyCode::BACK, true);
    dispatcher()->queueKey(KeyCode::BACK, false);
    dispatcher()->queueKey(KeyCode::BACK, false);
    frames(1);
    // The press reaches only the second listener, as the first has no handler for it: "p". The
    // first release goes by priority, -128 before 1: "12". By the second release only the first
    // listener is left: "1".
    EXPECT_EQ(keys, "p121");
}

} // namespace
