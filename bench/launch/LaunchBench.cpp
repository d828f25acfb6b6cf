// Start-up costs. Cold start: the play command from exec to the end of its first frame (the
// logo), against a program that only opens the same kind of window (run under a display, or
// with SDL_VIDEODRIVER=offscreen). Loading chain: the launch's loading step from its start to
// LoadDataStepOverEvent, with the shipped data and preload list.
#include "app/composition/CompositionRoot.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SDLMixerAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"
#include "game/core/Process.h"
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
#include "game/flow/GameStartup.h"
#include "game/flow/HeadlessFlowScreens.h"
#include "game/flow/LoadDataStepOverEvent.h"
#include "game/flow/ProcessStepLoadData.h"
#include "game/tutorial/TeachManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Handed to posix_spawn(), so the child sees the variables coldStart() sets.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a program to its end; false when it could not run or failed.
bool runProgram(std::vector<std::string> args) {
    // The pointers lead into the strings of args, which is this function's own copy and must not
    // change until the spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn() does not search PATH, so the first argument has to be a path to the program.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void coldStart(benchmark::State& state, std::vector<std::string> command) {
    // The process id keeps benchmarks that run at the same time out of each other's directory.
    fs::path data = fs::temp_directory_path() / ("orchard-bench-" + std::to_string(getpid()));
    fs::create_directories(data);
    // The child inherits both variables. XDG_DATA_HOME replaces a value already set, while
    // SDL_AUDIODRIVER is set only when absent, so a caller can still choose the driver.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        // A fresh player every time: nothing saved, as on a first start.
        fs::remove_all(data / "orchard");
        // The clock starts after the old data is removed, so the removal is not counted.
        auto start = std::chrono::steady_clock::now();
        if (!runProgram(command)) {
            state.SkipWithError("the program did not run (no display?)");
            break;
        }
        // runProgram() waits for the child, so the time, in seconds, covers its start, its frame
        // and its exit.
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    fs::remove_all(data);
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    coldStart(state, {ORCHARD_APP, "--frames", "1", "--size", "360x640", "--resources",
                      ORCHARD_SOURCE_DIR});
}
// Manual time makes the benchmark report what coldStart() measured, not the whole loop body. The
// count is fixed at 10 in place of the library's own choice.
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MinimalWindowToFirstFrame(benchmark::State& state) {
    coldStart(state, {MINIMAL_WINDOW});
}
// Has the same settings as the cold start above, so the two results can be compared directly.
BENCHMARK(BM_MinimalWindowToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// A launch process holding the loading step alone.
class Session {
public:
    // Sessions of one process share this directory name, so only one may exist at a time. Removing
    // it first drops what an earlier process with the same id may have left.
    Session() : _dir(fs::temp_directory_path() / ("orchard-load-" + std::to_string(getpid()))) {
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        auto* files = engine::FileUtils::getInstance();
        // The paths are set before the audio engine and the subsystems are created, so they are in
        // place for any file those open.
        files->setResourceRoot(ORCHARD_SOURCE_DIR);
        files->setSearchPaths({"publish"});
        files->setWritablePath(_dir.string() + "/");
        engine::AudioEngine::setInstance(std::make_unique<engine::SDLMixerAudioEngine>());
        GameStartup::installSubsystems(_screens);
        SaveDocumentManager::setLaunchSteps(CompositionRoot::saveLaunchSteps());
        _process = Process_NS::Process::create("launchGame");
        _process->addProcessSteps(ProcessStepLoadData::create(_process.get(), _screens));
        // The callback keeps this, so the Session must stay where it is. The destructor destroys
        // the event centre in its body, before _watch and _loaded go.
        Event_NS::EventCenter::getInstance()->addObserver<LoadDataStepOverEvent>(
            &_watch, [this](LoadDataStepOverEvent*) { _loaded = true; });
    }
    ~Session() {
        // The managers are singletons and would outlive the Session, so the next iteration would
        // start with data already loaded. The process is let go first, while they still exist.
        // _screens is a member and is destroyed only after this whole body has run.
        _process = nullptr;
        TeachManager::destoryInstance();
        PaymentManager::destroyInstance();
        ActivityManager::destroyInstance();
        ConditionalManager::destroyInstance();
        ConsumeManager::destroyInstance();
        Battle::destoryInstance();
        ReplayManager::destroyInstance();
        LevelManager::destoryInstance();
        Player::destroyInstance();
        SoundAndMusicManager::destroyInstance();
        SaveDocumentManager::destroyInstance();
        SaveManager::destroyInstance();
        PrototypeDataManager::destoryInstance();
        EconomyRegistration::uninstall();
        SaveDocumentManager::clearSaveEventClasses();
        SaveDocumentManager::clearInitSteps();
        clearProcessStepRegistry();
        Timer_NS::TimerManager::destoryInstance();
        ThirdManager::destroyInstance();
        Constant::destroyInstance();
        engine::SceneManager::destroyInstance();
        engine::EventDispatcher::destroyInstance();
        engine::ArmatureDataManager::destroyInstance();
        Event_NS::EventCenter::destoryInstance();
        engine::AudioEngine::destroyInstance();
        // Objects still waiting in the autorelease pool are released here, while the director, the
        // notification centre and the file utilities are still there.
        engine::PoolManager::getInstance().getCurrentPool().clear();
        engine::Director::destroyInstance();
        engine::NotificationCenter::destroyInstance();
        engine::SettingsStore::destroyInstance();
        engine::FileUtils::destroyInstance();
        fs::remove_all(_dir);
    }
    // Frames back to back until the step is over; false when it took more than 10 s.
    bool load() {
        _process->run();
        auto* director = engine::Director::getInstance();
        // The limit is checked between frames, so one long frame can overrun it. A steady clock is
        // not moved by changes to the system time.
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_loaded && std::chrono::steady_clock::now() < limit) {
            // Each frame is told that 1/60 s has passed, however long it really took, and nothing
            // waits for that time to go by.
            director->mainLoop(1.0f / 60.0f);
            std::this_thread::yield();
        }
        return _loaded;
    }

private:
    HeadlessFlowScreens _screens;
    // Has nothing of its own: its address tells the event centre who is observing.
    struct Watch : Event_NS::EventObserver {
    } _watch;
    fs::path _dir;
    engine::RefPtr<Process_NS::Process> _process;
    bool _loaded = false;
};

void BM_LoadingChainToLoadDataStepOver(benchmark::State& state) {
    // Set before the first Session, whose constructor creates the audio engine. A value already in
    // the environment is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        // Building and tearing down the Session happen with the timer stopped, so load() is what
        // gets measured.
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        state.ResumeTiming();
        bool loaded = session->load();
        state.PauseTiming();
        // Destroyed by hand while the timer is paused; left to the end of the loop body, the
        // teardown would be counted.
        session.reset();
        state.ResumeTiming();
        // Tested only after the teardown, so a failed load is cleaned up in the same way as a
        // finished one.
        if (!loaded) {
            state.SkipWithError("the loading chain did not finish");
            break;
        }
    }
}
BENCHMARK(BM_LoadingChainToLoadDataStepOver)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
