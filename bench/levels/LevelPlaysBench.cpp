// Plays of the shipped levels: 1,000 plays of one level by the greedy and the strong bot on one
// core, and the difficulty report over all levels with 1 to all cores as workers.
#include "ReportRunner.h"
#include "SimBattle.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/data/LevelData.h"
#include "game/data/PrototypeDataManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace {

// A medium collect level with ice and a 21-move limit: a typical middle-of-the-map play.
constexpr int kLevel = 10023;
constexpr int kPlays = 1000;

void setUp() {
    static bool done = false;
    if (!done) {
        engine::FileUtils::getInstance()->setSearchPaths({ORCHARD_PUBLISH_DIR});
        PrototypeDataManager::getInstance()->initDataMap("data/Prototype.data");
        BattleFlowSteps::registerSteps();
        engine::setLogLevel(engine::LogLevel::Error);
        done = true;
    }
}

void playLevel(benchmark::State& state, SimBattle::Bot bot) {
    setUp();
    engine::PoolScope pool;
    int won = 0;
    for (auto _ : state) {
        for (int play = 0; play < kPlays; ++play) {
            ReportRunner::Job job;
            job.levelId = kLevel;
            job.kind = bot;
            job.seed = ReportRunner::seedOf(kLevel, play);
            won += ReportRunner::play(job, 0).won;
        }
    }
    state.counters["win rate"] =
        static_cast<double>(won) / static_cast<double>(kPlays * state.iterations());
}

void BM_ThousandPlaysGreedy(benchmark::State& state) {
    playLevel(state, SimBattle::Bot::kGreedy);
}
BENCHMARK(BM_ThousandPlaysGreedy)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ThousandPlaysStrong(benchmark::State& state) {
    playLevel(state, SimBattle::Bot::kStrong);
}
BENCHMARK(BM_ThousandPlaysStrong)->Unit(benchmark::kSecond)->Iterations(1);

// Every shipped level, `plays` plays per bot, both bots, over `workers` processes.
void runReport(int plays, int workers) {
    PrototypeDataManager* data = PrototypeDataManager::getInstance();
    std::vector<int> ids = data->getAllDataEntityKeyIdsInTable("Level");
    std::sort(ids.begin(), ids.end());
    std::vector<ReportRunner::Job> jobs;
    std::vector<int> moveLimits;
    for (size_t l = 0; l < ids.size(); ++l) {
        const auto* record = dynamic_cast<LevelData*>(data->getDataEntity("Level", ids[l]));
        const bool timed = record && record->getLevelLimit().rfind("1,", 0) == 0;
        moveLimits.push_back(0);
        for (int play = 0; play < plays; ++play) {
            for (SimBattle::Bot bot : {SimBattle::Bot::kGreedy, SimBattle::Bot::kStrong}) {
                jobs.push_back({static_cast<int>(l), bot == SimBattle::Bot::kStrong, ids[l], bot,
                                ReportRunner::seedOf(ids[l], play), timed ? 2.0f : 0.0f});
            }
        }
    }
    size_t done = 0;
    ReportRunner::run(jobs, moveLimits, workers, [&](const auto&) { ++done; });
    if (done != jobs.size()) {
        std::abort();
    }
}

int allCores() {
    return static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
}

// Scaling: a 20-play report (a tenth of the full one) with 1, 2, 4, 8 and all cores.
void BM_ReportScaling(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        runReport(20, static_cast<int>(state.range(0)));
    }
    state.counters["workers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ReportScaling)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(allCores())
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// The full report: every level, 200 plays per bot, two bots, all cores.
void BM_FullReportAllCores(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        runReport(200, allCores());
    }
    state.counters["workers"] = allCores();
}
BENCHMARK(BM_FullReportAllCores)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
