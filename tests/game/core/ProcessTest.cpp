/*
 * Checks how a process moves through its steps. run() only sets the process going; the scheduler
 * then ticks it, and a tick runs the current step, which may move the index on, jump to a step
 * class, or stay and wait. An index without a step ends the process as finished, and stop() ends
 * it as stopped unless the index has already run off; the delegate is told in both cases. Steps,
 * process and delegate write to one shared trace, where s1@2 means that step s1 ran in frame 2, so
 * the expected strings show order and timing together.
 */
#include "ProcessTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "game/core/EventCenter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace process_testing;
using engine::makeAutoreleased;
using engine::RefPtr;
using Process_NS::Process;
using testing_support::runFrames;

namespace {

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    void TearDown() override { Event_NS::EventCenter::destoryInstance(); }

    RefPtr<TracedProcess> traced(const std::string& name = "p") {
        auto process = makeAutoreleased<TracedProcess>(name);
        process->setDelegate(&delegate);
        return process;
    }
    // Builds a step for the process and appends it, so the order of the calls gives the step
    // indices, counted from 0. The returned plain pointer does not keep the step alive.
    template <typename Step, typename... Args>
    Step* add(Process* process, Args&&... args) {
        auto step = makeAutoreleased<Step>(process, std::forward<Args>(args)...);
        process->addProcessSteps(step);
        return step.get();
    }

    engine::PoolScope pool;
    TracingDelegate delegate;
};

TEST_F(ProcessTest, EmptyProcessFinishesAtItsFirstTick) {
    auto process = traced();
    process->run();
    EXPECT_EQ(g_trace, "") << "nothing runs inside run()";
    // run() sets index 0 even though there is no step there. The first tick finds none and
    // finishes, which leaves the index at -1.
    EXPECT_EQ(process->getCurrentStepIndex(), 0);
    runFrames(3);
    EXPECT_EQ(g_trace, "finished@1 told:p@1");
    EXPECT_EQ(process->getCurrentStepIndex(), -1);
    EXPECT_FALSE(process->isRunning());
}

TEST_F(ProcessTest, StepsThatEndThemselvesRunOnePerTick) {
    auto process = traced();
    add<PassStep<0>>(process);
    add<PassStep<1>>(process);
    add<PassStep<2>>(process);
    EXPECT_EQ(process->getStepByIndex(2)->getStepIndex(), 2u);
    process->run();
    runFrames(6);
    // One tick per step and one more to find the index past the end, so three steps finish in
    // frame 4.
    EXPECT_EQ(g_trace, "s0@1 s1@2 s2@3 finished@4 told:p@4");
}

struct Ping : Event_NS::Event {
    void handle() override {}
};

class WaitForPing : public Process_NS::ProcessStepNormal, public Event_NS::EventObserver {
public:
    using ProcessStepNormal::ProcessStepNormal;
    void excute() override {
        note("wait");
        // Registering here and not at construction means that a Ping sent before the step's turn
        // goes unnoticed.
        Event_NS::EventCenter::getInstance()->addObserver(this, &WaitForPing::onPing);
    }
    void onPing(Ping*) {
        note("ping");
        stepOver();
    }
};

TEST_F(ProcessTest, StepWaitingForAnEventMovesOnAtTheFirstTickAfterIt) {
    auto process = traced();
    auto* waiting = add<WaitForPing>(process);
    add<PassStep<1>>(process);
    process->run();
    runFrames(5);
    EXPECT_EQ(g_trace, "wait@1");
    // A waiting step leaves no run pending, so the ticks of frames 2 to 5 do not run it again.
    EXPECT_EQ(process->getPendingRunCount(), 0);

    // Posted from inside frame 6, after the process has ticked in it.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [](float) { makeAutoreleased<Ping>()->happen(); }, this, 0.0f, "ping");
    runFrames(3);
    // The Ping moves the index in frame 6, but the next step has to wait for the tick in frame 7.
    EXPECT_EQ(g_trace, "wait@1 ping@6 s1@7 finished@8 told:p@8");
    EXPECT_FALSE(Event_NS::EventCenter::getInstance()->hasObserver(waiting, typeid(Ping)))
        << "moving on ends the step's registrations";
}

// Goes to Target the first time it runs and to a class the process lacks the second time.
class Jump : public Process_NS::ProcessStepNormal {
public:
    using ProcessStepNormal::ProcessStepNormal;
    void excute() override {
        note("j");
        if (++_runs == 1) {
            stepToProcess<PassStep<7>>();
        } else {
            stepToProcess<PassStep<9>>();
        }
    }
    int _runs = 0;
};

TEST_F(ProcessTest, StepToProcessTakesTheFirstStepOfTheClassOrEnds) {
    auto process = traced();
    // The indices are 0 for s0, 1 and 3 for s7, and 2 for the jump. The jump goes to index 1, so
    // the jump step gets its second turn in frame 5; from index 3 the process would have finished
    // there instead.
    add<PassStep<0>>(process);
    add<PassStep<7>>(process);
    add<Jump>(process);
    add<PassStep<7>>(process);
    EXPECT_EQ(process->getStepIndexWithTypeInfo(typeid(PassStep<7>)), 1);
    // Not found is -1. A jump to such a class gives the process that index, which ends it.
    EXPECT_EQ(process->getStepIndexWithTypeInfo(typeid(PassStep<9>)), -1);
    EXPECT_EQ(process->getStepIndexWithTypeInfo(Process_NS::getStepClassName(typeid(PassStep<7>))),
              1);
    EXPECT_EQ(process->getStep<Jump>(), process->getStepByIndex(2));
    process->run();
    runFrames(8);
    EXPECT_EQ(g_trace, "s0@1 s7@2 j@3 s7@4 j@5 finished@6 told:p@6");
}

// Look-ups are remembered; a step added later must still be found, and the first of a class
// must stay the answer.
TEST_F(ProcessTest, StepLookUpsFollowStepsAddedAfterThem) {
    auto process = traced();
    add<PassStep<0>>(process);
    // A miss must not be remembered for good, since a step of this class is added right after.
    EXPECT_EQ(process->getStepIndexWithTypeInfo(typeid(PassStep<7>)), -1);
    EXPECT_EQ(process->getStepIndexWithTypeInfo(typeid(PassStep<0>)), 0);
    add<PassStep<7>>(process);
    // A second step of the class, now at index 2, must not replace the answer 0.
    add<PassStep<0>>(process);
    EXPECT_EQ(process->getStepIndexWithTypeInfo(typeid(PassStep<7>)), 1);
    EXPECT_EQ(process->getStepIndexWithTypeInfo(typeid(PassStep<0>)), 0);

    // A condition whose target step comes after its first turn.
    auto later = traced();
    auto* condition = add<KeyedCondition>(later, "go");
    condition->insertCondition("go", typeid(PassStep<3>));
    later->run();
    ASSERT_EQ(later->getCurrentStepIndex(), 0);
    // Called directly and without frames, so the index shows the result at once.
    condition->excute();
    EXPECT_EQ(later->getCurrentStepIndex(), -1) << "no such step yet";
    add<PassStep<1>>(later);
    add<PassStep<3>>(later);
    // The same key is looked up again. Its target now exists at index 2, behind the condition and
    // s1, and the process moves there.
    condition->excute();
    EXPECT_EQ(later->getCurrentStepIndex(), 2);
}

class Again : public Process_NS::ProcessStepNormal {
public:
    using ProcessStepNormal::ProcessStepNormal;
    void excute() override {
        note("again");
        // Jumping to its own class sets the index it already has, and that still counts as a new
        // run at the next tick. The third run steps over, so the process finishes in frame 4.
        if (++_runs < 3) {
            stepToProcess<Again>();
        } else {
            stepOver();
        }
    }
    int _runs = 0;
};

TEST_F(ProcessTest, StepCanEnterItselfAgain) {
    auto process = traced();
    add<Again>(process);
    process->run();
    runFrames(5);
    EXPECT_EQ(g_trace, "again@1 again@2 again@3 finished@4 told:p@4");
}

TEST_F(ProcessTest, StopEndsAtTheNextTickUnlessTheIndexRanOff) {
    auto process = traced();
    auto* waiting = add<WaitStep<0>>(process);
    process->run();
    runFrames(2);
    // Frames 1 and 2 are over, so the stop shows in frame 3, and frame 4 adds nothing.
    process->stop();
    runFrames(2);
    EXPECT_EQ(g_trace, "w0@1 stopped@3 told:p@3");

    g_trace.clear();
    process->run();
    runFrames(1);
    waiting->stepOver(); // Off the end.
    // The index is already 1 in a process with one step. That is judged before the stop, so the
    // trace says finished and not stopped.
    process->stop();
    runFrames(2);
    EXPECT_EQ(g_trace, "w0@5 finished@6 told:p@6") << "the run after a stop runs again";
}

TEST_F(ProcessTest, StepOverCountsFromTheProcessIndexNotTheStepsOwn) {
    auto process = traced();
    auto* waiting = add<WaitStep<0>>(process);
    add<PassStep<1>>(process);
    add<PassStep<2>>(process);
    process->run();
    runFrames(1);
    // Counted from the process index, the two calls go from 0 to 1 to 2 and s1 is left out.
    // Counted from the step's own index 0, both would lead to 1.
    waiting->stepOver();
    waiting->stepOver();
    runFrames(3);
    EXPECT_EQ(g_trace, "w0@1 s2@2 finished@3 told:p@3");
}

TEST_F(ProcessTest, FinishedProcessRunsAgainFromStepZero) {
    auto process = traced();
    add<PassStep<0>>(process);
    process->run();
    runFrames(3);
    // Frame 3 passes idle after the end, so the second run starts in frame 4.
    process->run();
    runFrames(3);
    EXPECT_EQ(g_trace, "s0@1 finished@2 told:p@2 s0@4 finished@5 told:p@5");
}

TEST_F(ProcessTest, DestroyedProcessStopsTickingWithoutCallbacks) {
    // Held outside the inner pool, so that the step outlives the process it was made for.
    RefPtr<WaitStep<0>> survivor;
    {
        engine::PoolScope inner;
        auto process = traced();
        survivor = makeAutoreleased<WaitStep<0>>(process.get());
        process->addProcessSteps(survivor);
        process->run();
        runFrames(1);
    }
    // The step's link to its process is cleared and not left dangling, which is what lets
    // stepOver() do nothing here.
    EXPECT_EQ(survivor->getProcess(), nullptr);
    survivor->stepOver(); // Its process is gone: nothing to move.
    runFrames(3);
    EXPECT_EQ(g_trace, "w0@1");
    // The process has also taken its timer off the scheduler, and the trace shows neither stopped
    // nor finished.
    EXPECT_EQ(engine::Director::getInstance()->getScheduler()->getTimerCount(), 0u);
}

TEST_F(ProcessTest, StepsOutsideAProcessOrWithoutIndexDoNothing) {
    auto process = traced();
    auto loose = makeAutoreleased<PassStep<3>>(process.get()); // Never added.
    process->addProcessSteps(nullptr);
    EXPECT_EQ(process->getStepCount(), 0u);
    // The step was given the process at construction, yet running it must not move a process it
    // was never added to.
    loose->excute();
    EXPECT_EQ(process->getCurrentStepIndex(), -1);
    EXPECT_EQ(process->getPendingRunCount(), 0);
    EXPECT_EQ(process->getCurrentStep(), nullptr);
    testing_support::LogCapture logs;
    EXPECT_EQ(process->getStepByIndex(0), nullptr);
    EXPECT_TRUE(logs.contains("process", "no step 0"));
}

// Condition at index 1 of [s0, condition, s2] whose key maps to the given target.
struct ConditionCase {
    const char* what;
    std::string target;
    // What the trace holds after five frames; the case that goes back is still running then.
    std::string trace;
};

TEST_F(ProcessTest, ConditionTargetsDecideTheNextStep) {
    const ConditionCase cases[] = {
        {"next", Process_NS::kProcessStepControlNext, "s0@1 c@2 s2@3 finished@4 told:p@4"},
        {"previous", Process_NS::kProcessStepControlPreviours, "s0@1 c@2 s0@3 c@4 s0@5"},
        {"stop", Process_NS::kProcessStepControlStop, "s0@1 c@2 stopped@3 told:p@3"},
        {"class", Process_NS::getStepClassName(typeid(PassStep<2>)),
         "s0@1 c@2 s2@3 finished@4 told:p@4"},
        {"missing class", "NoSuchStep", "s0@1 c@2 finished@3 told:p@3"},
    };
    for (const auto& c : cases) {
        g_trace.clear();
        // A new director counts frames from the start again, so the frame numbers begin at 1 in
        // each case.
        engine::Director::destroyInstance();
        auto process = traced();
        add<PassStep<0>>(process);
        auto* condition = add<KeyedCondition>(process, "key");
        add<PassStep<2>>(process);
        condition->insertCondition("key", c.target);
        // The key is already taken, so this entry is ignored. If it replaced the first one, every
        // case would end with stopped@3.
        condition->insertCondition("key", std::string(Process_NS::kProcessStepControlStop));
        process->run();
        runFrames(5);
        EXPECT_EQ(g_trace, c.trace) << c.what;
        // The case that goes back would alternate between s0 and the condition without end, so the
        // process is cleaned up before the next turn replaces the director.
        process->clean();
    }
}

TEST_F(ProcessTest, ConditionByStepClassAndFromIndexZero) {
    auto process = traced();
    auto* condition = add<KeyedCondition>(process, "back");
    add<PassStep<1>>(process);
    // One back from index 0 is -1, which has no step, so the process finishes just as it does past
    // the last step.
    condition->insertCondition("back", Process_NS::kProcessStepControlPreviours);
    condition->insertCondition("jump", typeid(PassStep<1>));
    // A target given by typeid is stored as its step class name, the same form that text entries
    // use.
    EXPECT_EQ(condition->getConditions().at("jump"),
              Process_NS::getStepClassName(typeid(PassStep<1>)));
    process->run();
    runFrames(3);
    EXPECT_EQ(g_trace, "c@1 finished@2 told:p@2") << "previous from step 0 ends the process";
}

TEST_F(ProcessTest, ConditionWithoutEntryWaitsForever) {
    auto process = traced();
    add<KeyedCondition>(process, "unknown");
    process->run();
    // An unknown key neither moves the index nor ends the process: the condition runs in frame 1
    // and the other 29 frames leave it alone.
    runFrames(30);
    EXPECT_EQ(g_trace, "c@1");
    EXPECT_TRUE(process->isRunning());
    EXPECT_EQ(process->getCurrentStepIndex(), 0);
    EXPECT_EQ(process->getPendingRunCount(), 0);
}

TEST_F(ProcessTest, TicksFollowTheSchedulerInterval) {
    auto process = traced();
    add<PassStep<0>>(process);
    add<PassStep<1>>(process);
    process->run();
    // Half-length frames: the 1/60 s interval is reached every second frame.
    runFrames(6, Process::kTickInterval / 2);
    EXPECT_EQ(g_trace, "s0@2 s1@4 finished@6 told:p@6");
    g_trace.clear();
    process->run();
    // A long frame runs one tick, without catching up.
    runFrames(1, 1.0f);
    // One second holds sixty intervals; catching up would have run s1 and finished the process
    // within the same frame.
    EXPECT_EQ(g_trace, "s0@7");
}

} // namespace
