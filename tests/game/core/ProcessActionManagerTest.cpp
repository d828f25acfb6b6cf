/*
 * Checks the manager that holds back a continuation until its list of action nodes is empty. Nodes
 * are added and removed by hand, and a call counter shows whether the continuation ran at once,
 * later, once or not at all. The harder cases re-enter the manager: from the continuation itself,
 * and from the destructor of a node that is being removed.
 */
#include "game/core/ProcessActionManager.h"
#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

using engine::makeAutoreleased;
using engine::RefPtr;

namespace {

struct Node : engine::Ref {};

class ProcessActionManagerTest : public ::testing::Test {
protected:
    // `true` makes the manager wait for its nodes; one test creates its own with `false` to get
    // the opposite.
    RefPtr<ProcessActionManager> manager = ProcessActionManager::create(true);
    RefPtr<Node> a = engine::makeRef<Node>();
    RefPtr<Node> b = engine::makeRef<Node>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
    engine::PoolScope pool;
};

TEST_F(ProcessActionManagerTest, EmptyListRunsTheContinuationAtOnce) {
    manager->waitForStepActionOver(count);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(manager->hasPendingCallback());
}

TEST_F(ProcessActionManagerTest, ContinuationRunsOnceWhenTheLastNodeIsRemoved) {
    manager->addActionNode(a);
    manager->addActionNode(b);
    manager->addActionNode(a);
    EXPECT_EQ(manager->getActionNodeCount(), 2u);
    // One reference belongs to the fixture and one to the manager; adding the node twice must not
    // take a third.
    EXPECT_EQ(a->getReferenceCount(), 2u) << "listed once, held once";
    manager->waitForStepActionOver(count);
    EXPECT_EQ(calls, 0);
    manager->removeActionNode(a);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    manager->removeActionNode(b);
    EXPECT_EQ(calls, 1);
    manager->removeActionNode(b);
    manager->addActionNode(a);
    // The list empties a second time here, but the continuation was used up by the first, so the
    // count stays at 1.
    manager->removeActionNode(a);
    EXPECT_EQ(calls, 1);
}

TEST_F(ProcessActionManagerTest, NewerContinuationReplacesThePendingOne) {
    manager->addActionNode(a);
    int older = 0;
    manager->waitForStepActionOver([&] { ++older; });
    manager->waitForStepActionOver(count);
    manager->removeActionNode(a);
    EXPECT_EQ(older, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(ProcessActionManagerTest, ManagerThatDoesNotWaitRunsAtOnce) {
    auto eager = ProcessActionManager::create(false);
    eager->addActionNode(a);
    eager->waitForStepActionOver(count);
    EXPECT_EQ(calls, 1);
}

TEST_F(ProcessActionManagerTest, ContinuationMayWaitAgain) {
    manager->addActionNode(a);
    manager->waitForStepActionOver([&] {
        ++calls;
        manager->addActionNode(b);
        // The new continuation is stored while the old one is still running. If the manager
        // cleared its slot after the call instead of before it, this one would be lost.
        manager->waitForStepActionOver(count);
    });
    manager->removeActionNode(a);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager->hasPendingCallback());
    manager->removeActionNode(b);
    EXPECT_EQ(calls, 2);
}

// A node whose destructor unregisters itself, as a view leaving the screen does.
struct SelfRemovingNode : engine::Ref {
    explicit SelfRemovingNode(ProcessActionManager* m) : manager(m) {}
    ~SelfRemovingNode() override { manager->removeActionNode(this); }
    ProcessActionManager* manager;
};

TEST_F(ProcessActionManagerTest, NodeReleasedByItsRemovalMayCallBackIn) {
    auto owned = engine::makeRef<SelfRemovingNode>(manager.get());
    SelfRemovingNode* node = owned.get();
    manager->addActionNode(node);
    owned.reset(); // The manager's reference is the last one now.
    manager->waitForStepActionOver(count);
    // Dropping the last reference runs the node's destructor, which calls removeActionNode again
    // for the same node. The list must cope with that nested call, and the continuation must still
    // run just once.
    manager->removeActionNode(node);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->getActionNodeCount(), 0u);
}

} // namespace
