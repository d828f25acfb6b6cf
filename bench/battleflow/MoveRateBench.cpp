// Headless battle moves per second (the greedy bot on the fixture level 10002, every frame of
// the battle's process) against the plain array kernel doing the same job, and their ratio,
// printed after the two have run.
#include "FixtureLevels.h"
#include "PlainMatchThree.h"
#include "SimBattle.h"

#include "engine/base/AutoreleasePool.h"
#include "game/battle/flow/BattleFlowSteps.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Prepares what a battle needs before the loop starts and returns false when the fixture levels
// can't be read.
bool setUp() {
    // The function-local static makes the registration run once, however often setUp is called;
    // the comma expression only gives it a value to hold.
    static const bool steps = (BattleFlowSteps::registerSteps(), true);
    (void)steps;
    return loadFixtureLevels();
}

void BM_BattleMoves(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no fixture levels");
        return;
    }
    engine::PoolScope pool;
    long seed = 1;
    long moves = 0;
    for (auto _ : state) {
        SimBattle::Options options;
        options.levelId = 10002;
        options.thinkSeconds = 0.0f;
        options.seed = seed++;
        // Each iteration is one whole battle with the next seed, so the rate averages over
        // different boards.
        SimBattle::Result result = SimBattle(options).play();
        // Battles can differ in length, so the moves really used are summed instead of a fixed
        // number per battle.
        moves += result.movesUsed;
        benchmark::DoNotOptimize(result.score);
    }
    // kIsRate divides the summed moves by the measured time when the result is reported.
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleMoves)->Unit(benchmark::kMillisecond);

void BM_PlainKernelMoves(benchmark::State& state) {
    uint32_t seed = 1;
    long moves = 0;
    for (auto _ : state) {
        PlainMatchThree game(seed++);
        benchmark::DoNotOptimize(game.playGame());
        moves += PlainMatchThree::kMovesPerGame;
    }
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainKernelMoves)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's moves per second for the ratio printed at the end.
class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto found = run.counters.find("moves/s");
            // Aggregate rows, such as the mean over repetitions, are skipped; with repetitions the
            // last single run is the one kept.
            if (found != run.counters.end() && run.run_type == Run::RT_Iteration) {
                rates[run.run_name.function_name] = found->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // operator[] yields 0 for a benchmark that was filtered out or skipped, and the check below
    // then drops the ratio and avoids dividing by zero.
    const double battle = reporter.rates["BM_BattleMoves"];
    const double kernel = reporter.rates["BM_PlainKernelMoves"];
    if (battle > 0 && kernel > 0) {
        // With 10,000 battle moves/s and 50,000 kernel moves/s this prints 1 : 5.0.
        std::printf("battle moves/s : plain kernel moves/s = 1 : %.1f (goal at most 1 : 10)\n",
                    kernel / battle);
    }
    return 0;
}
