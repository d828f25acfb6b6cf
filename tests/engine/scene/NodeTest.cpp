/*
 * Checks the scene graph's node: child order and lookup, entering and leaving the stage,
 * transforms, colour cascade and scheduled callbacks. The tests build small trees and, where the
 * stage matters, add them to the fixture's running scene. Scheduled callbacks are driven by frames
 * of 1/60 s, so the expected counts follow from the number of frames.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Layer.h"
#include "engine/scene/StageFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Rotation goes through floating-point sines and cosines, so points are compared with a small
// tolerance.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Records the life-cycle calls it sees.
struct Probe : Node {
    // The log is only borrowed and must outlive the probe's time on stage.
    explicit Probe(std::string* log, std::string name) : _log(log), _id(std::move(name)) {}
    // Writes before calling the base, which enters the children, so a parent stands ahead of its
    // child in the log.
    void onEnter() override {
        *_log += "+" + _id;
        Node::onEnter();
    }
    // The other way round from onEnter: the base takes the children off first, so a child's "-"
    // comes before its parent's.
    void onExit() override {
        Node::onExit();
        *_log += "-" + _id;
    }
    std::string* _log;
    std::string _id;
};

using NodeTest = StageTest;

TEST_F(NodeTest, ChildrenSortByZOrderThenByInsertion) {
    auto parent = Node::create();
    std::vector<RefPtr<Node>> nodes;
    const int zs[] = {2, -1, 0, 2, -1};
    for (int i = 0; i < 5; ++i) {
        nodes.push_back(Node::create());
        // The tag holds the insertion index, so the sorted tags can be read back as an order.
        parent->addChild(nodes.back(), zs[i], i);
    }
    parent->reorderChild(nodes[2], 2); // Reordering counts as arriving last.
    parent->sortAllChildren();
    std::vector<int> tags;
    for (const auto& child : parent->getChildren()) {
        tags.push_back(child->getTag());
    }
    // Nodes 1 and 4 share z -1 and keep their insertion order. Nodes 0 and 3 have z 2, and node 2
    // joins them at the end because of its reordering.
    EXPECT_EQ(tags, (std::vector<int>{1, 4, 0, 3, 2}));
}

TEST_F(NodeTest, LooksUpChildrenByTagAndName) {
    auto parent = Node::create();
    auto a = Node::create();
    auto b = Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, std::string("board"));
    EXPECT_EQ(parent->getChildByTag(7), a.get());
    EXPECT_EQ(parent->getChildByName("board"), b.get());
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
    // A node with a parent is refused by another parent.
    auto other = Node::create();
    // b stays where it was: the second parent neither takes it over nor lists it.
    other->addChild(b);
    EXPECT_EQ(b->getParent(), parent.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);
    // Nor may a node go under itself or its own descendant (the tree would loop).
    b->addChild(parent);
    b->addChild(b);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(parent->getParent(), nullptr);
}

TEST_F(NodeTest, EnterAndExitFollowTheStage) {
    std::string log;
    auto parent = makeAutoreleased<Probe>(&log, "p");
    auto child = makeAutoreleased<Probe>(&log, "c");
    parent->addChild(child);
    // The parent isn't on stage yet, so adding a child to it enters nothing.
    EXPECT_EQ(log, "");
    scene->addChild(parent);
    EXPECT_EQ(log, "+p+c");
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_EQ(log, "+p+c-c-p");
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, TransformsPlaceScaleAndTurnClockwise) {
    auto parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2.0f);
    scene->addChild(parent);
    auto child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 0);
    child->setRotation(90);
    parent->addChild(child);

    // The anchor (10, 5) sits at the position; a point right of it ends up below it.
    expectNear(child->convertToWorldSpace(Vec2(10, 5)), Vec2(120, 200));
    // This point lies 10 to the right of the anchor. The clockwise turn makes that (0, -10), the
    // parent's scale of 2 makes it (0, -20), and from the anchor's world point (120, 200) that
    // leads to (120, 180).
    expectNear(child->convertToWorldSpace(Vec2(20, 5)), Vec2(120, 180));
    expectNear(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(120, 200));
    expectNear(child->convertToNodeSpace(Vec2(120, 180)), Vec2(20, 5));
    // The same point measured from the anchor: (20, 5) minus (10, 5) is (10, 0).
    expectNear(child->convertToNodeSpaceAR(Vec2(120, 180)), Vec2(10, 0));
    // The box is in the parent's space, before the parent's scale. The quarter turn makes 20 x 10
    // into 10 x 20 around (10, 0), so its corner is at (5, -10).
    Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 5.0f, 1e-3f);
    EXPECT_NEAR(box.origin.y, -10.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, 10.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 20.0f, 1e-3f);
}

TEST_F(NodeTest, IgnoringTheAnchorPlacesTheCornerButStillScalesAroundIt) {
    auto node = Node::create();
    node->setContentSize(Size(100, 100));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->ignoreAnchorPointForPosition(true);
    node->setPosition(10, 10);
    scene->addChild(node);
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 10));
    node->setScale(2.0f);
    expectNear(node->convertToWorldSpace(Vec2(50, 50)), Vec2(60, 60));
    // The anchor stays at (60, 60) while the corner moves away from it: 60 - 50 * 2 = -40.
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(-40, -40));
    EXPECT_TRUE(node->hitTest(Vec2(0, 0)));
    // One unit beyond the scaled left edge at -40, so the hit test has to include the scale.
    EXPECT_FALSE(node->hitTest(Vec2(-41, 0)));
}

TEST_F(NodeTest, LayersFillTheScreenFromTheBottomLeft) {
    auto layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Director::getInstance()->getWinSize());
    layer->setPosition(5, 7);
    scene->addChild(layer);
    // The layer's bottom-left corner, not its middle, sits at the position.
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(5, 7));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    child->setOpacity(128);
    // Cascading is off at first, so the child shows its own values although the parent has already
    // been changed.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 * 128 / 255 is about 64. Switching the cascade on must refresh children that are already
    // attached.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 0}));
}

TEST_F(NodeTest, ScheduledCallbacksRunOnlyOnStageAndStopWithRemoval) {
    auto node = Node::create();
    int ticks = 0;
    // An interval of 0 means once per frame. Scheduling works off stage, but the callback waits
    // until the node is running.
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    frames(3);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    frames(3);
    EXPECT_EQ(ticks, 3);
    node->pause();
    frames(3);
    EXPECT_EQ(ticks, 3);
    node->resume();
    frames(1);
    EXPECT_EQ(ticks, 4);
    node->removeFromParent();
    // Coming back does not revive the callback: the removal dropped the schedule, unlike pause(),
    // which only holds it.
    scene->addChild(node);
    frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeTest, ScheduleOnceFiresAfterItsDelay) {
    auto node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.1f, "once");
    // 0.1 s is six frames at 60 per second, so the callback is not due after five.
    frames(5);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    frames(20);
    EXPECT_EQ(fired, 1);
}

} // namespace
