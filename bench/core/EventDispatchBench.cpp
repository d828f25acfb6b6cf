// The cost of one delivered event callback against one plain std::function call.
// Counters, all timed side by side in the same run:
// - ns_per_callback: the whole post divided by the observers reached; ratio is it over
//   plain_ns (the goal is at most 5). With one observer this is the whole post.
// - post_ns: the fixed part of every post, timed with an event of a class nobody observes
//   (the event's three handling hooks and the look-up), which a single observer carries alone.
// - delivery_ns: what each delivered callback adds to a post, (whole post - post_ns) / N;
//   delivery_ratio is it over plain_ns.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "game/core/EventCenter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct BenchEvent : Event_NS::Event {
    void handle() override {}
};

struct OtherEvent : Event_NS::Event {
    void handle() override {}
};

struct Counter : Event_NS::EventObserver {
    int64_t hits = 0;
    void onEvent(BenchEvent*) { ++hits; }
};

// The best of a few timed batches, in ns per call of `unit` (which makes `calls` calls).
template <typename F>
double bestNsPerCall(F&& batch, int64_t calls) {
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        auto begin = std::chrono::steady_clock::now();
        batch();
        std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
        best = std::min(best, spent.count() / static_cast<double>(calls));
    }
    return best;
}

double plainCallNs() {
    int64_t hits = 0;
    std::function<void(BenchEvent*)> plain = [&hits](BenchEvent*) { ++hits; };
    benchmark::DoNotOptimize(plain);
    constexpr int64_t kCalls = 2'000'000;
    double ns = bestNsPerCall(
        [&] {
            for (int64_t i = 0; i < kCalls; ++i) {
                plain(nullptr);
                benchmark::ClobberMemory();
            }
        },
        kCalls);
    benchmark::DoNotOptimize(hits);
    return ns;
}

void BM_PlainStdFunctionCall(benchmark::State& state) {
    int64_t hits = 0;
    std::function<void(BenchEvent*)> plain = [&hits](BenchEvent*) { ++hits; };
    benchmark::DoNotOptimize(plain);
    for (auto _ : state) {
        plain(nullptr);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PlainStdFunctionCall);

void BM_EventDispatch(benchmark::State& state) {
    const auto observers = static_cast<size_t>(state.range(0));
    engine::PoolScope pool;
    std::vector<std::unique_ptr<Counter>> counters;
    auto* center = Event_NS::EventCenter::getInstance();
    for (size_t i = 0; i < observers; ++i) {
        counters.push_back(std::make_unique<Counter>());
        center->addObserver(counters.back().get(), &Counter::onEvent);
    }
    auto event = engine::makeAutoreleased<BenchEvent>();
    for (auto _ : state) {
        event->happen();
    }
    const int64_t rounds = 200'000 / static_cast<int64_t>(observers) + 1;
    double perCallback = bestNsPerCall(
        [&] {
            for (int64_t i = 0; i < rounds; ++i) {
                event->happen();
            }
        },
        rounds * static_cast<int64_t>(observers));
    auto unobserved = engine::makeAutoreleased<OtherEvent>();
    constexpr int64_t kPosts = 200'000;
    double post = bestNsPerCall(
        [&] {
            for (int64_t i = 0; i < kPosts; ++i) {
                unobserved->happen();
            }
        },
        kPosts);
    double plain = plainCallNs();
    double delivery = perCallback - post / static_cast<double>(observers);
    state.counters["ns_per_callback"] = perCallback;
    state.counters["plain_ns"] = plain;
    state.counters["ratio"] = perCallback / plain;
    state.counters["post_ns"] = post;
    state.counters["delivery_ns"] = delivery;
    state.counters["delivery_ratio"] = delivery / plain;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(observers));
    counters.clear();
    Event_NS::EventCenter::destoryInstance();
}
BENCHMARK(BM_EventDispatch)->Arg(1)->Arg(10)->Arg(100);

void BM_EventPostWithoutObservers(benchmark::State& state) {
    engine::PoolScope pool;
    Counter counter;
    Event_NS::EventCenter::getInstance()->addObserver(&counter, &Counter::onEvent);
    auto event = engine::makeAutoreleased<OtherEvent>();
    for (auto _ : state) {
        event->happen();
    }
    Event_NS::EventCenter::destoryInstance();
}
BENCHMARK(BM_EventPostWithoutObservers);

} // namespace
