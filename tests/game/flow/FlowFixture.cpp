/*
 * Builds a full game session for the flow tests and drives it one frame at a time. Set-up points
 * the file system at the shipped data, the fixture levels and a temporary save folder, then
 * installs the subsystems with a screens double that records its calls. The launch helpers post
 * events as a player's progress would, and wait by polling a condition between frames. Tear-down
 * resets the game, and a restart is a tear-down and a set-up around the same folder.
 */
#include "FlowFixture.h"

#include "app/composition/CompositionRoot.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"
#include "game/core/ProcessController.h"
#include "game/core/ProcessStepRegistry.h"
#include "game/core/ThirdManager.h"
#include "game/core/TimerManager.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/PaymentManager.h"
#include "game/economy/Player.h"
#include "game/flow/CoverAnimationDoneEvent.h"
#include "game/flow/GameStartup.h"
#include "game/flow/LaunchGameProcess.h"
#include "game/flow/LoadDataStepOverEvent.h"
#include "game/tutorial/TeachManager.h"
#include "support/GameReset.h"

#include <chrono>
#include <thread>

namespace flow_testing {

// The trace gets "map" on every call, though the scene is made once and then handed out again. A
// count of "map" entries therefore tells how often the flow asked for the map, not how many scenes
// exist.
engine::RefPtr<engine::Scene> ScreensDouble::createMainScene() {
    calls.push_back("map");
    if (!_main) {
        _main = engine::Scene::create();
        _main->setName("map");
    }
    return _main;
}

engine::RefPtr<engine::Scene> ScreensDouble::scene(const std::string& name) {
    calls.push_back(name);
    engine::RefPtr<engine::Scene> made = engine::Scene::create();
    made->setName(name);
    return made;
}

// Compares whole entries, so a notice is found only by its full text with the "notice: " prefix.
bool ScreensDouble::called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

void FlowFixture::SetUp() {
    setUpSession();
}

void FlowFixture::TearDown() {
    tearDownSession();
}

void FlowFixture::setUpSession() {
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(testing_support::sourceDir());
    files->setSearchPaths({"publish", "tests/fixtures/levels"});
    files->setWritablePath(dir.path() + "/");
    engine::RecordingAudioEngine::install();
    engine::Director::getInstance()->setDesignResolutionSize({720, 1280});
    GameStartup::installSubsystems(screens);
    SaveDocumentManager::setLaunchSteps(CompositionRoot::saveLaunchSteps());
}

void FlowFixture::tearDownSession() {
    testing_support::resetGame();
}

// The fresh double drops both the trace and the kept map scene, so calls of the old session cannot
// satisfy checks on the new one. The folder in dir is left alone, which is how a save survives
// into the second session.
void FlowFixture::restart() {
    tearDownSession();
    screens = ScreensDouble();
    setUpSession();
}

bool FlowFixture::runUntil(const std::function<bool()>& done, int maxFrames, int wallSeconds) {
    // Frame time is what the flow waits on; the background loads also need wall-clock time,
    // which a busy machine hands out slowly.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(wallSeconds);
    // The loop goes on while either budget lasts, so both must run out before it gives up. With 5
    // frames and 0 seconds the deadline has already passed, and five frames at most are run, with
    // a last check after them.
    for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() < deadline; ++i) {
        if (done()) {
            return true;
        }
        testing_support::runFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

std::string FlowFixture::runningScene() const {
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    return scene ? scene->getName() : "";
}

void FlowFixture::startLaunch() {
    Process_NS::ProcessController::getInstance()->runProcess(
        LaunchGameProcess::create(screens).get());
}

void FlowFixture::launchToStart() {
    startLaunch();
    ASSERT_TRUE(runUntil([this] { return runningScene() == "cover"; }));
    // The observer is registered before the cover event goes out, so a load step that finishes
    // early still sets the flag.
    bool loaded = false;
    struct Watch : Event_NS::EventObserver {
    } watch;
    Event_NS::EventCenter::getInstance()->addObserver<LoadDataStepOverEvent>(
        &watch, [&](LoadDataStepOverEvent*) { loaded = true; });
    CoverAnimationDoneEvent::create()->happen();
    ASSERT_TRUE(runUntil([&] { return loaded; }));
    Event_NS::EventCenter::getInstance()->removeAllObserver(&watch);
}

std::string FlowFixture::savePath() const {
    return dir.file("save.data");
}

} // namespace flow_testing
