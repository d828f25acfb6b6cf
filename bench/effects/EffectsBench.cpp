// The battle's effects on the null renderer: the worst frame of a combination of two special
// fruits on a full board (particles alive, frame time, draw calls), and the particle systems
// the pool had to make during 100 whole battles with the default pool sizes.
#include "bench/support/BatchTrace.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectManager.h"
#include "game/battle/view/EffectPlayer.h"
#include "game/core/Random.h"
#include "game/data/PrototypeDataManager.h"
#include "game/tutorial/TutorialTeachGate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void setUp() {
    static bool done = false;
    if (done) {
        return;
    }
    engine::FileUtils::getInstance()->setSearchPaths({ORCHARD_FIXTURE_LEVELS, ORCHARD_PUBLISH_DIR});
    if (auto json = engine::FileUtils::readFile(ORCHARD_FIXTURE_LEVELS "/levels.json")) {
        PrototypeDataManager::getInstance()->loadFromJsonString(*json);
    }
    BattleFlowSteps::registerSteps();
    engine::RecordingAudioEngine::install();
    ReplayManager::kMode = ReplayManager::kModeOff;
    EffectPlayer::install();
    EffectManager::getInstance();
    done = true;
}

bool waitingForPlayer() {
    ProcessBattle* process = ProcessBattle::current();
    BattleControl* control = Battle::getInstance() ? Battle::getInstance()->getControl() : nullptr;
    return process && process->getState() == ProcessBattle::kPlaying &&
           process->getPendingRunCount() == 0 &&
           dynamic_cast<ProcessStepWaitForMove*>(process->getCurrentStep()) && control &&
           control->getIsControlOpenning();
}

bool battleOver() {
    ProcessBattle* process = ProcessBattle::current();
    return !process || process->getState() == ProcessBattle::kLost ||
           process->getState() == ProcessBattle::kWon;
}

void frame() {
    engine::Director::getInstance()->mainLoop(kFrame);
}

// One battle of a fixture level on its screen.
class ScreenBattle {
public:
    bool start(int levelId, long seed) {
        seedRandom(seed);
        if (!BattleFlow::createInstance(levelId, std::make_unique<TutorialTeachGate>())) {
            return false;
        }
        _scene = BattleScene::createScene();
        engine::SceneManager::getInstance()->runWithScene(_scene.get());
        return runUntilWaiting(3000);
    }
    bool runUntilWaiting(int maxFrames) {
        for (int i = 0; i < maxFrames && !waitingForPlayer() && !battleOver(); ++i) {
            frame();
        }
        return waitingForPlayer();
    }
    void end() {
        engine::SceneManager::getInstance()->replaceScene(engine::Scene::create().get());
        frame();
        _scene = nullptr;
        Battle::destoryInstance();
        frame();
    }

private:
    engine::RefPtr<engine::Scene> _scene;
};

int particlesAlive(const engine::Node* node) {
    int count = 0;
    if (auto* system = dynamic_cast<const engine::ParticleSystem*>(node)) {
        count += system->getParticleCount();
    }
    for (const auto& child : node->getChildren()) {
        count += particlesAlive(child.get());
    }
    return count;
}

void collectSystems(engine::Node* node, std::vector<engine::RefPtr<engine::ParticleSystem>>& out) {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(node)) {
        out.emplace_back(system);
    }
    for (const auto& child : node->getChildren()) {
        collectSystems(child.get(), out);
    }
}

// One frame in which every particle system already on stage is updated by a timed call of
// its own update instead of the scheduler's; returns those updates' milliseconds.
double frameWithTimedParticles() {
    std::vector<engine::RefPtr<engine::ParticleSystem>> systems;
    collectSystems(engine::SceneManager::getInstance()->getRunningScene(), systems);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    for (const auto& system : systems) {
        scheduler->pauseTarget(system.get());
    }
    const auto start = std::chrono::steady_clock::now();
    for (const auto& system : systems) {
        if (system->isRunning()) {
            system->update(kFrame);
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    frame();
    for (const auto& system : systems) {
        if (system->isRunning()) {
            scheduler->resumeTarget(system.get());
        }
    }
    return ms;
}

// The draw calls of the board layer's effects alone (its own children: particles, flashes,
// score pops), batched as in a frame.
// With ORCHARD_BENCH_BATCHES set, the batches of the busiest such frame so far are printed.
int effectDrawCalls(BattleScene* layer) {
    static int most = 0;
    BatchTraceRenderer renderer;
    renderer.beginFrame(engine::Director::getInstance()->getWinSize(), engine::Color4F{});
    layer->visit(renderer, layer->getParent()->getNodeToWorldTransform(), engine::DisplayState{});
    renderer.endFrame();
    const int calls = renderer.getLastFrameStats().drawCalls;
    if (calls > most && BatchTraceRenderer::wanted()) {
        most = calls;
        renderer.print("the busiest frame of the board layer's effects");
    }
    return calls;
}

bool isSpecial(const Grid* grid) {
    return grid && grid->getFruit() && grid->getFruit()->getType() != Fruit::kPlain;
}

// Two neighbouring special fruits of the board, or none.
std::pair<Grid*, Grid*> specialPair() {
    Battle* battle = Battle::getInstance();
    for (int key : battle->getGridKeys()) {
        Grid* grid = battle->getGridByKey(key);
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
            Grid* other = grid->getGridAtOffset(dx, dy);
            if (isSpecial(grid) && isSpecial(other)) {
                return {grid, other};
            }
        }
    }
    return {nullptr, nullptr};
}

// Level 10005 starts with a line and an area fruit side by side on a full board; they are swapped
// and every frame until the board waits again is timed (update and drawing on the null
// renderer: the engine's one frame call).
void BM_TwoSpecialCombinationWorstFrame(benchmark::State& state) {
    setUp();
    engine::PoolScope pool;
    double worstFrameMs = 0;
    int worstParticles = 0;
    int worstDrawCalls = 0;
    int baselineDrawCalls = 0;
    int worstEffectDrawCalls = 0;
    double worstParticleMs = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ScreenBattle battle;
        if (!battle.start(10005, 1)) {
            state.SkipWithError("the battle never waits");
            break;
        }
        auto [first, second] = specialPair();
        if (!first) {
            state.SkipWithError("no two special fruits side by side");
            break;
        }
        frame();
        baselineDrawCalls = static_cast<int>(
            engine::SceneManager::getInstance()->getRenderer().getLastFrameStats().drawCalls);
        state.ResumeTiming();
        BattleUseExchangeEvent::create(first, second)->happen();
        frames = 0;
        bool left = false;
        while (frames < 3000 && !battleOver() && !(left && waitingForPlayer())) {
            left = left || !waitingForPlayer();
            const auto start = std::chrono::steady_clock::now();
            const double particleMs = frameWithTimedParticles();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            ++frames;
            worstFrameMs = std::max(worstFrameMs, ms);
            worstParticleMs = std::max(worstParticleMs, particleMs);
            engine::SceneManager* screen = engine::SceneManager::getInstance();
            worstParticles = std::max(worstParticles, particlesAlive(screen->getRunningScene()));
            worstDrawCalls =
                std::max(worstDrawCalls,
                         static_cast<int>(screen->getRenderer().getLastFrameStats().drawCalls));
            worstEffectDrawCalls = std::max(
                worstEffectDrawCalls, effectDrawCalls(BattleScene::ofScene(
                                          engine::SceneManager::getInstance()->getRunningScene())));
        }
        state.PauseTiming();
        battle.end();
        state.ResumeTiming();
    }
    // The whole frame: the battle's steps, every view, the effects and drawing.
    state.counters["worst_frame_ms"] = worstFrameMs;
    // The update of every particle system on stage (goal: 1 ms on one core).
    state.counters["worst_particle_update_ms"] = worstParticleMs;
    // The effects' own draw calls (goal: 16).
    state.counters["effect_draw_calls_max"] = worstEffectDrawCalls;
    state.counters["particles_alive_max"] = worstParticles;
    state.counters["frame_draw_calls_max"] = worstDrawCalls;
    // The same board standing still, before the swap: what the effects add is the difference.
    state.counters["draw_calls_still_board"] = baselineDrawCalls;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_TwoSpecialCombinationWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// A whole battle played by taking the best move at every wait.
// Returns the moves played.
int playToEnd(int levelId, long seed) {
    int played = 0;
    ScreenBattle battle;
    if (battle.start(levelId, seed)) {
        for (int move = 0; move < 60 && !battleOver(); ++move) {
            if (!battle.runUntilWaiting(3000)) {
                break;
            }
            auto moves = BattleMoveSearch::findMoves(*Battle::getInstance());
            if (moves.empty()) {
                break;
            }
            auto best =
                std::max_element(moves.begin(), moves.end(),
                                 [](const auto& a, const auto& b) { return a.score < b.score; });
            BattleUseExchangeEvent::create(best->grid1, best->grid2)->happen();
            // The process takes the move on its next steps.
            for (int i = 0; i < 10 && waitingForPlayer(); ++i) {
                frame();
            }
            if (waitingForPlayer()) {
                break;
            }
            ++played;
        }
        // The last effects finish and their systems leave the stage.
        for (int i = 0; i < 300; ++i) {
            frame();
        }
    }
    battle.end();
    return played;
}

void BM_SystemsCreatedOver100Battles(benchmark::State& state) {
    setUp();
    engine::PoolScope pool;
    const int levels[] = {10001, 10002, 10003, 10004, 10005};
    int inFirst = 0;
    int afterFirst = 0;
    long moves = 0;
    for (auto _ : state) {
        EffectManager* manager = EffectManager::getInstance();
        const int before = manager->getCreatedSystemCount();
        for (int battle = 0; battle < 100; ++battle) {
            moves += playToEnd(levels[battle % 5], battle + 1);
            if (battle == 0) {
                inFirst = manager->getCreatedSystemCount() - before;
            }
        }
        afterFirst = manager->getCreatedSystemCount() - before - inFirst;
    }
    state.counters["systems_made_in_first_battle"] = inFirst;
    state.counters["systems_made_after_first_battle"] = afterFirst;
    state.counters["moves_played"] = static_cast<double>(moves);
    // Which pools ran short, over all 100 battles.
    for (const auto& [name, count] : EffectManager::getInstance()->getCreatedSystemCounts()) {
        state.counters["made:" + name] = count;
    }
}
BENCHMARK(BM_SystemsCreatedOver100Battles)->Unit(benchmark::kSecond)->Iterations(1);

// The same battles over pools of 400 systems per name: the most of each name on the stage at
// once, that is the pool size that makes no system during a battle.
void BM_PoolSizesNeededOver100Battles(benchmark::State& state) {
    setUp();
    engine::PoolScope pool;
    const std::string folder = "/tmp/orchard-bench-effects-pool";
    std::filesystem::create_directories(folder + "/effects");
    {
        std::ofstream sizes(folder + "/effects/effects.plist");
        sizes << "<plist version=\"1.0\"><dict>";
        const engine::VariantMap published =
            engine::FileUtils::getInstance()->getValueMapFromFile(EffectManager::kPoolFile);
        for (const auto& entry : published) {
            sizes << "<key>" << entry.first << "</key><integer>400</integer>";
        }
        sizes << "</dict></plist>";
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    std::vector<std::string> withBigPool = paths;
    withBigPool.insert(withBigPool.begin(), folder);
    files->setSearchPaths(withBigPool);
    EffectManager::destroyInstance();
    EffectManager* manager = EffectManager::getInstance();
    const int levels[] = {10001, 10002, 10003, 10004, 10005};
    for (auto _ : state) {
        for (int battle = 0; battle < 100; ++battle) {
            playToEnd(levels[battle % 5], battle + 1);
        }
    }
    for (const auto& [name, peak] : manager->getPeakPooledInUse()) {
        state.counters["peak:" + name] = peak;
    }
    state.counters["made_beyond_pool"] = manager->getCreatedSystemCount();
    files->setSearchPaths(paths);
    EffectManager::destroyInstance();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PoolSizesNeededOver100Battles)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
