// Whole battles on the frame loop with the greedy bot (25 moves), and the cost of one move
// from the swap to the next wait, broken down by the step that ran in each frame.
#include "FixtureLevels.h"
#include "SimBattle.h"

#include "GeneratedLevelRules.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/core/Random.h"
#include "game/data/PrototypeDataManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

namespace {

// Each benchmark calls this first, so one picked alone by a filter still finds its files and
// steps; the flag keeps a second call from registering the steps again.
void setUp() {
    static bool done = false;
    if (!done) {
        engine::FileUtils::getInstance()->setSearchPaths({ORCHARD_PUBLISH_DIR});
        BattleFlowSteps::registerSteps();
        done = true;
    }
}

void BM_WholeBattleGreedy(benchmark::State& state) {
    setUp();
    engine::PoolScope pool;
    // The seed restarts at 1 on each call and grows by one per battle, so battles differ within a
    // run while runs of equal length play the same seeds.
    long seed = 1;
    long frames = 0;
    for (auto _ : state) {
        SimBattle::Options options;
        options.generated = true;
        options.thinkSeconds = 0.0f;
        options.seed = seed++;
        SimBattle::Result result = SimBattle(options).play();
        frames += result.frames;
        benchmark::DoNotOptimize(result.score);
    }
    // A rate counter is divided by the measured time: 50 battles in 2 seconds show as 25.
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // A plain average, independent of time: 3000 frames over 10 battles show as 300.
    state.counters["frames/battle"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeBattleGreedy)->Unit(benchmark::kMillisecond);

// The fixture level 10002 through Battle::createInstance: a 25-move removal level with ice,
// snow, block stacks and holes, read from its tile map for every battle.
void BM_WholeBattleFixtureLevel(benchmark::State& state) {
    setUp();
    engine::PoolScope pool;
    if (!loadFixtureLevels()) {
        state.SkipWithError("no fixture levels");
        return;
    }
    long seed = 1;
    for (auto _ : state) {
        SimBattle::Options options;
        options.levelId = 10002;
        options.thinkSeconds = 0.0f;
        options.seed = seed++;
        SimBattle::Result result = SimBattle(options).play();
        benchmark::DoNotOptimize(result.score);
    }
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeBattleFixtureLevel)->Unit(benchmark::kMillisecond);

// True when the battle stands at the wait for a move with no further runs pending. Without a
// process, or with no current step, it is false, as dynamic_cast of null gives null.
bool waiting() {
    ProcessBattle* process = ProcessBattle::current();
    return process && process->getPendingRunCount() == 0 &&
           dynamic_cast<ProcessStepWaitForMove*>(process->getCurrentStep());
}

// Frames of one move, each timed and charged to the step that was to run in it.
void BM_OneMoveByStep(benchmark::State& state) {
    setUp();
    engine::PoolScope pool;
    ReplayManager::kMode = ReplayManager::kModeOff;
    std::map<std::string, double> nanos;
    long moves = 0;
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        // A battle serves many iterations and is replaced once 20 of its moves are used; building
        // the new one and running it up to its first wait happens with the clock paused.
        if (!Battle::getInstance() || Battle::getInstance()->getMovesUsed() >= 20) {
            Battle::destoryInstance();
            // Seeding from the moves timed so far gives each new battle its own repeatable start:
            // 1 for the first, 21 after 20 moves.
            seedRandom(moves + 1);
            Battle::createInstance(
                engine::makeAutoreleased<GeneratedLevelRules>(10001, 25, 1 << 30, 5));
            while (!waiting()) {
                director->mainLoop(1.0f / 60.0f);
            }
            BattleStateChangeEvent::create(ProcessBattle::kPlaying)->happen();
        }
        // The search for a move is also left out of the measured time.
        auto found = BattleMoveSearch::findMoves(*Battle::getInstance());
        state.ResumeTiming();
        if (found.empty()) {
            state.SkipWithError("no move");
            break;
        }
        BattleUseExchangeEvent::create(found.front().grid1, found.front().grid2)->happen();
        // The body runs before the test because the process may still stand at the wait right
        // after the swap; testing first could end the move without a single frame.
        do {
            // The step is named before the frame runs, since the frame may move the process on to
            // another step. A frame that starts with no step is charged to "none".
            Process_NS::ProcessStep* step = ProcessBattle::current()->getCurrentStep();
            const std::string name = step ? Process_NS::getStepClassName(typeid(*step)) : "none";
            const auto start = std::chrono::steady_clock::now();
            director->mainLoop(1.0f / 60.0f);
            // A step that lasts several frames, or comes back later in the move, adds up under one
            // name; a new name starts from zero.
            nanos[name] +=
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                    .count();
        } while (!waiting());
        ++moves;
    }
    // The battle is a global instance: removing it makes the next call build its own from seed 1
    // instead of going on with this one.
    Battle::destoryInstance();
    for (const auto& [name, total] : nanos) {
        // With 6000000 ns gathered for a step over 20 moves, the counter shows 300000. If no move
        // was played the map is empty, so nothing is divided by zero.
        state.counters[name + " ns/move"] = total / static_cast<double>(moves);
    }
}
// The time per move is reported in microseconds, while the step counters stay in nanoseconds.
BENCHMARK(BM_OneMoveByStep)->Unit(benchmark::kMicrosecond);

} // namespace
