/*
 * Checks the engine's actions frame by frame on a running stage. A test puts actions on a node,
 * steps an exact number of frames and compares the node's state, or the frame number noted by a
 * callback, with what the durations call for. The expected values count 60 frames to the second,
 * so 0.5 s is 30 frames, 0.1 s is six and 0.05 s is three. A test often stops one frame short of
 * the end and then steps once more, which catches an action that ends early as well as one that
 * ends late.
 */
#include "engine/action/ActionEase.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Hide.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Place.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/action/Spawn.h"
#include "engine/action/TintTo.h"
#include "engine/scene/StageFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Adds one plain node to the stage for the tests to act on. The base SetUp has to run first
// because it provides the scene. The RefPtr keeps the node alive even after a test removes it from
// the scene.
class ActionTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    uint64_t frame() const { return Director::getInstance()->getTotalFrames(); }
    RefPtr<Node> node;
};

// make builds the action only when its case runs, after the node has been reset. atEnd compares
// exactly, without a tolerance, so an action has to land on its target value and not merely near
// it.
struct TimedCase {
    const char* name;
    std::function<RefPtr<FiniteTimeAction>()> make;
    std::function<bool(const Node&)> atEnd;
};

// Every timed action reaches its end state on exactly the frame its duration says, not one
// frame early and not one late.
TEST_F(ActionTest, TimedActionsEndExactlyOnTheirLastFrame) {
    const std::vector<TimedCase> cases = {
        {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(100, 50)); },
         [](const Node& n) { return n.getPosition() == Vec2(100, 50); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(-30, 12)); },
         [](const Node& n) { return n.getPosition() == Vec2(-30, 12); }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 2.0f, 0.5f); },
         [](const Node& n) { return n.getScaleX() == 2.0f && n.getScaleY() == 0.5f; }},
        {"RotateTo", [] { return RotateTo::create(0.5f, 90.0f); },
         [](const Node& n) { return n.getRotation() == 90.0f; }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 0); },
         [](const Node& n) { return n.getOpacity() == 0; }},
        {"TintTo", [] { return TintTo::create(0.5f, 255, 102, 0); },
         [](const Node& n) {
             return n.getColor() == Color3B{255, 102, 0};
         }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(10, 0), 40, 2); },
         [](const Node& n) { return n.getPosition() == Vec2(10, 0); }},
        {"ease", [] { return ActionEase::elasticOut(ScaleTo::create(0.5f, 1.0f), 0.3f); },
         [](const Node& n) { return n.getScale() == 1.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case must start away from its end state, or the check after 29 frames would fail.
        // The scale starts at 0 for that reason: the ease case ends at 1, which it would otherwise
        // have from the start.
        node->setPosition(0, 0);
        node->setScale(0.0f);
        node->setRotation(0);
        node->setOpacity(255);
        node->setColor(Color3B::WHITE);
        node->runAction(c.make());
        frames(29);
        EXPECT_FALSE(c.atEnd(*node));
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        frames(1);
        EXPECT_TRUE(c.atEnd(*node));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// Covers the ease types from 0 up to BounceOut; a type placed after BounceOut would need the
// loop's limit moved.
TEST_F(ActionTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
    for (int type = 0; type <= int(EaseType::BounceOut); ++type) {
        SCOPED_TRACE(type);
        EXPECT_NEAR(ease(EaseType(type), 0.0f, 2.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(ease(EaseType(type), 1.0f, 2.0f), 1.0f, 1e-3f);
    }
    // With rate 3, ease-in cubes the time: 0.5 becomes 0.125. Ease-out takes the cube root and
    // turns 0.125 back into 0.5.
    EXPECT_FLOAT_EQ(ease(EaseType::In, 0.5f, 3.0f), 0.125f);
    EXPECT_NEAR(ease(EaseType::Out, 0.125f, 3.0f), 0.5f, 1e-5f);
    // Back-out overshoots before it settles; elastic-out swings past the end.
    EXPECT_GT(ease(EaseType::BackOut, 0.7f, 0), 1.0f);
    EXPECT_GT(ease(EaseType::ElasticOut, 0.15f, 0.3f), 1.0f);
}

TEST_F(ActionTest, EaseInDrivesTheInnerActionAlongItsCurve) {
    node->runAction(ActionEase::easeIn(MoveTo::create(1.0f, Vec2(80, 0)), 3.0f));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 80 * 0.125f, 0.01f);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 80.0f);
}

// The move fills frames start to start+5 and the pause start+6 to start+8. Each callback shares
// the last frame of the action before it, and Hide follows on the same frame as "b".
TEST_F(ActionTest, SequenceRunsInOrderAndInstantsFollowOnTheSameFrame) {
    std::vector<std::pair<std::string, uint64_t>> log;
    uint64_t start = frame();
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(6, 0)), CallFunc::create([&] {
                                         log.push_back({"a", frame()});
                                     }),
                                     DelayTime::create(0.05f), CallFunc::create([&] {
                                         log.push_back({"b", frame()});
                                     }),
                                     Hide::create()));
    // Three frames more than the nine needed, so a callback that ran twice would show in the size
    // of the log.
    frames(12);
    ASSERT_EQ(log.size(), 2u);
    // Frame numbers count from 0 within the Director: the action's frames are start..start+8.
    EXPECT_EQ(log[0], std::make_pair(std::string("a"), start + 5));
    EXPECT_EQ(log[1], std::make_pair(std::string("b"), start + 8));
    EXPECT_FALSE(node->isVisible());
    EXPECT_FLOAT_EQ(node->getPositionX(), 6.0f);
}

// The move ends after 12 frames while the scale goes on to frame 30. After 12 + 17 = 29 frames the
// callback must still be waiting; the 30th ends the spawn and runs it.
TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestAction) {
    bool called = false;
    node->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.2f, Vec2(10, 0)), ScaleTo::create(0.5f, 3.0f)),
        CallFunc::create([&] { called = true; })));
    frames(12);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    EXPECT_LT(node->getScale(), 3.0f);
    frames(17);
    EXPECT_FALSE(called);
    frames(1);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(node->getScale(), 3.0f);
}

// The rolling label's pattern: a step and a pause, 25 times, then a last call.
TEST_F(ActionTest, RepeatRunsItsCountThenWhatFollows) {
    int steps = 0;
    uint64_t finishedAt = 0;
    uint64_t start = frame();
    node->runAction(Sequence::create(
        Repeat::create(
            Sequence::create(CallFunc::create([&] { ++steps; }), DelayTime::create(0.05f)), 25),
        CallFunc::create([&] { finishedAt = frame(); })));
    frames(1);
    EXPECT_EQ(steps, 1);
    // The next step comes when the pause has run (0.05 s: the third frame).
    frames(2);
    EXPECT_EQ(steps, 2);
    // This makes 74 frames. The 25th step came on frame 72, 24 pauses of three frames after the
    // start, and its own pause ends on frame 75, so the last call is still due.
    frames(71);
    EXPECT_EQ(steps, 25);
    EXPECT_EQ(finishedAt, 0u);
    frames(1);
    EXPECT_EQ(steps, 25);
    EXPECT_EQ(finishedAt, start + 74); // 75 frames: 1.25 s.
}

// 600 frames are 10 s, room for exactly 100 rounds of 0.1 s. Losing a frame, or the time left over
// at the end of each round, would give a lower count.
TEST_F(ActionTest, RepeatForeverDoesNotDrift) {
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++rounds; }))));
    frames(600);
    EXPECT_EQ(rounds, 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, JumpRisesToItsHeightAndRotateToTurnsTheShortWay) {
    node->setPosition(5, 5);
    node->runAction(JumpBy::create(1.0f, Vec2(0, 0), 3.5f, 1));
    // Half way through a single jump is its top: 5 + 3.5 = 8.5. With no travel of its own the jump
    // then lands back at 5.
    frames(30);
    EXPECT_NEAR(node->getPositionY(), 8.5f, 1e-4f);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionY(), 5.0f);

    node->setRotation(350);
    node->runAction(RotateTo::create(0.1f, 10));
    // Three of six frames is half way. From 350 to 10 the short way is 20 degrees forward, so the
    // node stands at 360; the long way back would put it at 180.
    frames(3);
    EXPECT_NEAR(node->getRotation(), 360.0f, 1e-3f);
}

// The 40 frames off stage would be enough to finish the 30-frame move, yet the node must not move.
// After it enters, the move still takes its full 30 frames.
TEST_F(ActionTest, NodeOffStageHoldsItsActionsUntilItEnters) {
    RefPtr<Node> loose = Node::create();
    loose->runAction(MoveTo::create(0.5f, Vec2(50, 0)));
    frames(40);
    EXPECT_EQ(loose->getPosition(), Vec2(0, 0));
    scene->addChild(loose);
    frames(30);
    EXPECT_EQ(loose->getPosition(), Vec2(50, 0));
}

// The second node runs the same move without a pause, which shows that pausing one target leaves
// the others running. The first has 30 of its 60 frames left when it resumes, so it arrives on the
// 30th and not on the 29th.
TEST_F(ActionTest, PausedTargetStandsStillAndResumesWhereItWas) {
    RefPtr<Node> other = Node::create();
    scene->addChild(other);
    node->runAction(MoveTo::create(1.0f, Vec2(60, 0)));
    other->runAction(MoveTo::create(1.0f, Vec2(60, 0)));
    frames(30);
    node->pause();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 60.0f);
    node->resume();
    frames(29);
    EXPECT_LT(node->getPositionX(), 60.0f);
    frames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
}

// Reports its own destruction through the flag, which has to outlive the node.
struct Witness : Node {
    explicit Witness(bool* gone) : _gone(gone) {}
    ~Witness() override { *_gone = true; }
    bool* _gone;
};

TEST_F(ActionTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
    bool after = false;
    bool gone = false;
    auto witness = makeAutoreleased<Witness>(&gone);
    scene->addChild(witness);
    witness->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                        CallFunc::create([&] { after = true; })));
    // Gives up the test's own reference, so that removal from the scene can destroy the node.
    witness.reset();
    frames(5);
    EXPECT_FALSE(gone);
    frames(1);
    EXPECT_TRUE(gone);
    // The node goes on the sixth frame, and the call placed after RemoveSelf in the sequence must
    // not run.
    EXPECT_FALSE(after);
    // The test gives neither node a tag, so this lookup finds the remaining one and shows that
    // only the witness was removed.
    EXPECT_EQ(scene->getChildByTag(Node::INVALID_TAG), node.get());
}

TEST_F(ActionTest, NodeDestroyedByAnotherNodesActionIsNotSteppedAfterwards) {
    bool gone = false;
    auto victim = makeAutoreleased<Witness>(&gone);
    scene->addChild(victim);
    // The callback takes a plain pointer because a captured RefPtr would itself keep the victim
    // alive.
    Node* raw = victim.get();
    // The removal comes on the third frame, when only the scene still holds the victim, and
    // its actions come after the remover's in the same update.
    node->runAction(Sequence::create(DelayTime::create(0.05f),
                                     CallFunc::create([this, raw] { scene->removeChild(raw); })));
    victim->runAction(MoveTo::create(1.0f, Vec2(10, 10)));
    victim.reset();
    frames(2);
    EXPECT_FALSE(gone);
    frames(1);
    EXPECT_TRUE(gone);
    // Two more updates, which would touch the destroyed node if its move were still being stepped.
    frames(2);
}

// The inner sequence is added on frame start+2. Were it stepped in that same update, its three
// frames would end at start+4 and not at start+5.
TEST_F(ActionTest, ActionAddedDuringAnotherStartsWithTheNextFrame) {
    uint64_t start = frame();
    uint64_t secondDone = 0;
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] {
                                         node->runAction(Sequence::create(
                                             DelayTime::create(0.05f),
                                             CallFunc::create([&] { secondDone = frame(); })));
                                     })));
    frames(10);
    // First ends at frame 2 (three frames); the second runs frames 3..5.
    EXPECT_EQ(secondDone, start + 5);
}

TEST_F(ActionTest, StopByTagAndStopAll) {
    auto move = MoveTo::create(1.0f, Vec2(10, 0));
    move->setTag(7);
    node->runAction(move);
    node->runAction(RotateTo::create(1.0f, 45));
    EXPECT_EQ(node->getActionByTag(7), move.get());
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Long enough for both actions to finish: the rotation reaches 45 while the stopped move
    // leaves x at 0.
    frames(60);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 45.0f);
    node->runAction(MoveTo::create(1.0f, Vec2(10, 0)));
    node->runAction(Place::create(Vec2(3, 3)));
    // Both actions are stopped before a frame has run. Even Place, which takes no time, acts only
    // when it is stepped, so the node stays at the origin.
    node->stopAllActions();
    frames(2);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

// Leaving the scene drops the actions for good; they are not held as they are for a node that has
// yet to enter. The single frame moved the node about 0.17, and 60 more after its return would
// have taken it to 10 had the move survived.
TEST_F(ActionTest, RemovedNodeStopsItsActions) {
    node->runAction(MoveTo::create(1.0f, Vec2(10, 0)));
    frames(1);
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    scene->addChild(node);
    frames(60);
    EXPECT_LT(node->getPositionX(), 1.0f);
}

// Show acts on the first frame, and the pause of three frames puts Hide on the third.
TEST_F(ActionTest, ShowAndHideToggleVisibility) {
    node->setVisible(false);
    node->runAction(Sequence::create(Show::create(), DelayTime::create(0.05f), Hide::create()));
    frames(1);
    EXPECT_TRUE(node->isVisible());
    frames(2);
    EXPECT_FALSE(node->isVisible());
}

} // namespace
