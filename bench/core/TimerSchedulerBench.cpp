// The scheduler's cost per frame with 1,000 running 0.1-second timers (goal: under 50 us in
// the release build); the time of one iteration is one frame. Frames are 1/60 s, so a timer
// ticks every sixth or seventh frame.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "game/core/Timer.h"
#include "game/core/TimerDelegate.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct SecondCounter : Timer_NS::TimerDelegate {
    int64_t seconds = 0;
    void onTimerFinish(Timer_NS::Timer*) override {}
    void onTimerSecoundChanged(Timer_NS::Timer*) override { ++seconds; }
};

void BM_SchedulerFrameWithRunningTimers(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    const bool withDelegate = state.range(1) != 0;
    SecondCounter delegate;
    std::vector<engine::RefPtr<Timer_NS::Timer>> timers;
    {
        engine::PoolScope pool;
        for (size_t i = 0; i < count; ++i) {
            timers.push_back(Timer_NS::Timer::create(1e9f, withDelegate ? &delegate : nullptr));
            timers.back()->start();
        }
    }
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    for (auto _ : state) {
        scheduler->update(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(delegate.seconds);
    timers.clear();
    engine::Director::destroyInstance();
}
BENCHMARK(BM_SchedulerFrameWithRunningTimers)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->ArgNames({"timers", "delegate"});

} // namespace
