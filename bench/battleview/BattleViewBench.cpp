// The battle on its screen (null renderer): the cost of one frame of a full board while a
// cascade plays, the draw calls such a frame takes (the null renderer batches exactly as the
// OpenGL ES back end does), and whole battles played through touches against the same
// battles headless, all on the fixture level 10001.
#include "SimBattle.h"
#include "bench/support/BatchTrace.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EventDispatcher.h"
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
#include "game/battle/model/Grid.h"
#include "game/battle/view/BattleScene.h"
#include "game/core/ProcessActionManager.h"
#include "game/core/Random.h"
#include "game/data/PrototypeDataManager.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/tutorial/TutorialTeachGate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 10001;

void setUp() {
    static bool done = false;
    if (done) {
        return;
    }
    // The fixture levels (no lessons hold the bot's swaps there) with the shipped pictures.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (auto json = engine::FileUtils::readFile(ORCHARD_FIXTURE_LEVELS "/levels.json")) {
        PrototypeDataManager::getInstance()->loadFromJsonString(*json);
    }
    // The fixture folder is listed first, so a file found there wins over a shipped one of the
    // same name.
    files->setSearchPaths({ORCHARD_FIXTURE_LEVELS, ORCHARD_PUBLISH_DIR});
    BattleFlowSteps::registerSteps();
    done = true;
}

// One battle on the screen, played by touches on the cell views.
class ScreenBattle : public Event_NS::EventObserver {
public:
    explicit ScreenBattle(long seed) {
        // The seed is set before the battle is created, so that draws made during creation follow
        // it too.
        seedRandom(seed);
        ReplayManager::kMode = ReplayManager::kModeOff;
        Event_NS::EventCenter::getInstance()->addObserver<FightProcessOverEvent>(
            this, [this](FightProcessOverEvent*) { over = true; });
        // ok stays false when no battle could be created, and no scene is started then; check it
        // before driving the battle.
        ok = BattleFlow::createInstance(kLevel, std::make_unique<TutorialTeachGate>()) != nullptr;
        if (ok) {
            engine::SceneManager::getInstance()->runWithScene(BattleScene::createScene().get());
        }
    }
    ~ScreenBattle() {
        // The observer goes first because its callback writes to this object. The empty scene then
        // gets a frame while the battle still exists, and the battle is destroyed after that.
        Event_NS::EventCenter::getInstance()->removeAllObserver(this);
        engine::SceneManager::getInstance()->replaceScene(engine::Scene::create().get());
        frame();
        Battle::destoryInstance();
        frame();
    }
    void frame() {
        // Each frame advances the battle by a fixed 1/60 s, however long it really took, so the
        // course of a battle doesn't depend on the machine's speed.
        engine::Director::getInstance()->mainLoop(kFrame);
        ++frames;
    }
    // True only when a touch can start a move: the process is playing, its current step is the
    // wait for a move, and the control is open. A missing process or battle counts as not waiting.
    bool waiting() const {
        ProcessBattle* process = ProcessBattle::current();
        BattleControl* control =
            Battle::getInstance() ? Battle::getInstance()->getControl() : nullptr;
        return process && process->getState() == ProcessBattle::kPlaying &&
               dynamic_cast<ProcessStepWaitForMove*>(process->getCurrentStep()) && control &&
               control->getIsControlOpenning();
    }
    // Pending action nodes mean the process is waiting for something to finish; the frame
    // benchmark uses this to pick the frames it times.
    bool held() const {
        ProcessBattle* process = ProcessBattle::current();
        return process && process->getActionManager()->getActionNodeCount() > 0;
    }
    // The greedy move, dragged from the first cell toward the second.
    bool move() {
        // Needs a living battle and its running scene, so call it only after waiting() has
        // returned true.
        auto moves = BattleMoveSearch::findMoves(*Battle::getInstance());
        if (moves.empty()) {
            return false;
        }
        // max_element returns the first of equally scored moves.
        auto best = std::max_element(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
            return a.score < b.score;
        });
        BattleScene* scene =
            BattleScene::ofScene(engine::SceneManager::getInstance()->getRunningScene());
        const engine::Vec2 from = scene->getCellLayer()->convertToWorldSpace(
            BattleScene::convertGridPositionToGLPosition(best->grid1->getPosition()));
        // The difference of the two grid positions gives the direction of the drag: from (3, 4) to
        // (4, 4) it is (1, 0), so the finger moves by (80, 0).
        const engine::Vec2 step = (best->grid2->getPosition() - best->grid1->getPosition()) * 80.0f;
        auto* input = engine::EventDispatcher::getInstance();
        // The three phases share touch id 0, so they form one drag.
        input->dispatchTouch(engine::TouchPhase::Began, 0, from);
        input->dispatchTouch(engine::TouchPhase::Moved, 0, from + step);
        input->dispatchTouch(engine::TouchPhase::Ended, 0, from + step);
        return true;
    }
    bool runUntilWaiting() {
        // The limit of 5000 frames, about 83 s of battle time, keeps a battle that never asks for
        // a move from hanging the benchmark. False means the battle ended or the limit was
        // reached.
        for (int i = 0; i < 5000 && !over; ++i) {
            if (waiting()) {
                return true;
            }
            frame();
        }
        return false;
    }
    void playToEnd() {
        // Stops after 80 moves, at the end of the battle, or when no move is found.
        for (int moves = 0; moves < 80 && !over && runUntilWaiting(); ++moves) {
            if (!move()) {
                break;
            }
        }
        // The last move may still be playing out, so up to 3000 more frames (50 s of battle time)
        // are given for the end event to arrive.
        for (int i = 0; i < 3000 && !over; ++i) {
            frame();
        }
    }

    bool ok = false;
    bool over = false;
    long frames = 0;
};

// Frames of a full board while the views of a cascade play (update and draw submission).
void BM_FrameMidCascade(benchmark::State& state) {
    setUp();
    engine::PoolScope pool;
    // Held by pointer because the loop below replaces the battle whenever one ends.
    auto battle = std::make_unique<ScreenBattle>(1);
    if (!battle->ok || !battle->runUntilWaiting()) {
        state.SkipWithError("no battle");
        return;
    }
    BatchTraceRenderer* trace = nullptr;
    if (BatchTraceRenderer::wanted()) {
        auto owned = std::make_unique<BatchTraceRenderer>();
        // The scene manager takes ownership of the renderer, so this plain pointer is valid only
        // while that renderer stays installed.
        trace = owned.get();
        engine::SceneManager::getInstance()->setRenderer(std::move(owned));
    }
    // Fetched after the possible exchange above, so that the statistics come from the renderer in
    // use.
    engine::Renderer& renderer = engine::SceneManager::getInstance()->getRenderer();
    long frames = 0;
    long draws = 0;
    int mostDraws = 0;
    long seed = 2;
    for (auto _ : state) {
        // Bringing the battle to a suitable frame is not timed; only the single frame after
        // ResumeTiming is.
        state.PauseTiming();
        // Always measure a frame in which views animate and the process waits for them.
        for (int guard = 0; !battle->held(); ++guard) {
            // guard counts passes of this search, which starts anew for each iteration; past the
            // limit the process state is printed and the benchmark gives up.
            if (guard > 20000) {
                ProcessBattle* p = ProcessBattle::current();
                fprintf(stderr, "STUCK over %d waiting %d state %d step %s\n", battle->over,
                        battle->waiting(), p ? p->getState() : -1,
                        p && p->getCurrentStep() ? typeid(*p->getCurrentStep()).name() : "-");
                state.SkipWithError("stuck");
                return;
            }
            // The condition also acts: when the battle is waiting, move() makes the next move, and
            // only if it finds none is the battle replaced. After a successful move control falls
            // through to the frame below.
            if (battle->over || (battle->waiting() && !battle->move())) {
                battle.reset(); // The old battle goes before the next one is made.
                battle = std::make_unique<ScreenBattle>(seed++);
                if (!battle->ok || !battle->runUntilWaiting()) {
                    state.SkipWithError("no battle");
                    return;
                }
                continue;
            }
            battle->frame();
        }
        state.ResumeTiming();
        battle->frame();
        // Read right after the timed frame, as the next frame brings new statistics.
        draws += renderer.getLastFrameStats().drawCalls;
        if (renderer.getLastFrameStats().drawCalls > mostDraws) {
            mostDraws = renderer.getLastFrameStats().drawCalls;
            if (trace) {
                trace->print("the busiest frame so far");
            }
        }
        ++frames;
    }
    // One frame is counted per iteration, so 180 draw calls over 3 iterations give 60.
    state.counters["draw calls/frame"] = static_cast<double>(draws) / static_cast<double>(frames);
    state.counters["draw calls max"] = mostDraws;
    if (trace) {
        // The traced renderer is taken out here, so trace must not be used afterwards.
        engine::SceneManager::getInstance()->setRenderer(nullptr);
    }
}
BENCHMARK(BM_FrameMidCascade)->Unit(benchmark::kMicrosecond);

// Whole battles on the screen and, for the same seeds, headless; frames and wall time each.
void BM_WholeBattleOnScreen(benchmark::State& state) {
    setUp();
    engine::PoolScope pool;
    long seed = 1;
    long frames = 0;
    for (auto _ : state) {
        // The battle is built and torn down inside the loop, so both are part of the measured
        // time.
        ScreenBattle battle(seed++);
        battle.playToEnd();
        // Read before the destructor runs its two closing frames, which are therefore timed but
        // not counted.
        frames += battle.frames;
    }
    state.counters["frames/battle"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeBattleOnScreen)->Unit(benchmark::kMillisecond);

void BM_WholeBattleHeadless(benchmark::State& state) {
    setUp();
    engine::PoolScope pool;
    long seed = 1;
    long frames = 0;
    for (auto _ : state) {
        SimBattle::Options options;
        options.levelId = kLevel;
        // Seeds start at 1 here as on the screen, so the nth battle of both benchmarks has the
        // same seed. The library may choose different iteration counts, so the averages can cover
        // different numbers of battles.
        options.seed = seed++;
        options.thinkSeconds = 0.0f;
        const SimBattle::Result result = SimBattle(options).play();
        frames += result.frames;
    }
    state.counters["frames/battle"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeBattleHeadless)->Unit(benchmark::kMillisecond);

} // namespace
