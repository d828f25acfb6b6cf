// Process steps executed per second: one tick runs one step, so each scheduler update here
// enters the step once (it re-enters itself forever).
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "game/core/Process.h"
#include "game/core/ProcessStepNormal.h"

#include <benchmark/benchmark.h>

namespace {

class ProcessStepLoop : public Process_NS::ProcessStepNormal {
public:
    using ProcessStepNormal::ProcessStepNormal;
    void excute() override {
        ++runs;
        stepToProcess<ProcessStepLoop>();
    }
    int64_t runs = 0;
};

void BM_ProcessStepsPerSecond(benchmark::State& state) {
    engine::RefPtr<Process_NS::Process> process;
    ProcessStepLoop* step = nullptr;
    {
        engine::PoolScope pool;
        process = Process_NS::Process::create("bench");
        auto loop = engine::makeAutoreleased<ProcessStepLoop>(process.get());
        step = loop.get();
        process->addProcessSteps(loop);
        process->run();
    }
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    for (auto _ : state) {
        scheduler->update(Process_NS::Process::kTickInterval);
    }
    state.SetItemsProcessed(step->runs);
    process.reset();
    engine::Director::destroyInstance();
}
BENCHMARK(BM_ProcessStepsPerSecond);

} // namespace
