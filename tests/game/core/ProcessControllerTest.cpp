/*
 * Checks the controller that runs processes and keeps them registered by name. Processes and steps
 * write to a shared trace in which "@n" is the frame, and an observer adds an entry when the
 * controller announces that a process has finished. Many tests create their processes inside an
 * inner pool scope: once it closes, the controller's reference is what keeps the process alive, so
 * the checks are really about ownership.
 */
#include "game/core/ProcessController.h"
#include "ProcessTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/NotificationCenter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace process_testing;
using engine::makeAutoreleased;
using engine::RefPtr;
using Process_NS::Process;
using Process_NS::ProcessController;
using testing_support::runFrames;

namespace {

// Reports its destruction through a flag owned by the test, which must outlive the process.
class Mortal : public TracedProcess {
public:
    Mortal(std::string name, bool* destroyed)
        : TracedProcess(std::move(name)), _destroyed(destroyed) {}
    ~Mortal() override { *_destroyed = true; }

private:
    bool* _destroyed;
};

class ProcessControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        engine::NotificationCenter::getInstance()->addObserver(
            this, "kProcessControllerProcessFinished", [](engine::Ref* sender) {
                // The notification's sender is the process that ended, which makes this cast
                // valid.
                note("notified:" + static_cast<Process*>(sender)->getProcessName());
            });
    }
    void TearDown() override { ProcessController::destoryInstance(); }
};

TEST_F(ProcessControllerTest, RunsRegistersAndKeepsFinishedProcesses) {
    auto* controller = ProcessController::getInstance();
    Process* raw = nullptr;
    {
        engine::PoolScope pool;
        auto process = makeAutoreleased<TracedProcess>("flow");
        process->addProcessSteps(makeAutoreleased<PassStep<0>>(process.get()));
        raw = process.get();
        controller->runProcess(process);
        // A null process is ignored and leaves the registered one in place.
        controller->runProcess(nullptr);
    }
    EXPECT_EQ(controller->getCurrentProcessByProcessName("flow"), raw);
    EXPECT_EQ(raw->getDelegate(), controller);
    runFrames(3);
    // The step takes frame 1 and finishing takes a tick of its own in frame 2. The process stays
    // registered afterwards, as the next check shows.
    EXPECT_EQ(g_trace, "s0@1 finished@2 notified:flow@2");
    EXPECT_EQ(controller->getCurrentProcessByProcessName("flow"), raw);
    EXPECT_EQ(controller->getCurrentProcessByProcessName("other"), nullptr);
}

TEST_F(ProcessControllerTest, SecondProcessOfANameReleasesTheFirstWithoutCallbacks) {
    auto* controller = ProcessController::getInstance();
    bool firstGone = false;
    {
        engine::PoolScope pool;
        auto first = makeAutoreleased<Mortal>("flow", &firstGone);
        first->addProcessSteps(makeAutoreleased<WaitStep<1>>(first.get()));
        controller->runProcess(first);
    }
    runFrames(2);
    {
        engine::PoolScope pool;
        auto second = makeAutoreleased<TracedProcess>("flow");
        second->addProcessSteps(makeAutoreleased<WaitStep<2>>(second.get()));
        controller->runProcess(second);
    }
    // The registration held the last reference, so replacing it destroys the first process at
    // once.
    EXPECT_TRUE(firstGone);
    runFrames(2);
    // The first process leaves neither "stopped" nor "finished" in the trace; the second starts in
    // frame 3, after the two frames already run.
    EXPECT_EQ(g_trace, "w1@1 w2@3");
}

TEST_F(ProcessControllerTest, RunningTheRegisteredProcessAgainKeepsIt) {
    auto* controller = ProcessController::getInstance();
    bool gone = false;
    RefPtr<Mortal> process;
    {
        engine::PoolScope pool;
        process = makeAutoreleased<Mortal>("flow", &gone);
    }
    controller->runProcess(process);
    Process* raw = process.get();
    process.reset();
    // The controller now holds the only reference. Releasing the old entry before retaining the
    // new one would destroy the very process being run.
    controller->runProcess(raw);
    EXPECT_FALSE(gone);
    EXPECT_EQ(controller->getCurrentProcessByProcessName("flow"), raw);
    runFrames(1);
    EXPECT_EQ(g_trace, "finished@1 notified:flow@1");
}

TEST_F(ProcessControllerTest, StopByNameEndsAsStoppedAndUnknownNamesDoNothing) {
    auto* controller = ProcessController::getInstance();
    {
        engine::PoolScope pool;
        auto process = makeAutoreleased<TracedProcess>("flow");
        process->addProcessSteps(makeAutoreleased<WaitStep<0>>(process.get()));
        controller->runProcess(process);
    }
    runFrames(1);
    controller->stopCurrentProcessByProcessName("nothing");
    // The stop is only a request here; the process ends at its next tick, in frame 2, and a
    // stopped process is announced in the same way as a finished one.
    controller->stopCurrentProcessByProcessName("flow");
    runFrames(2);
    EXPECT_EQ(g_trace, "w0@1 stopped@2 notified:flow@2");
}

TEST_F(ProcessControllerTest, ProcessesOutlivingTheControllerForgetIt) {
    RefPtr<Process> kept;
    {
        engine::PoolScope pool;
        kept = Process::create("flow");
        ProcessController::getInstance()->runProcess(kept);
    }
    ProcessController::destoryInstance();
    EXPECT_EQ(kept->getDelegate(), nullptr);
    runFrames(1);
    // The empty process has no delegate left to tell, so no "notified" entry may appear.
    EXPECT_EQ(g_trace, "");
}

} // namespace
