/*
 * Chooses what start-up leads to: the showcase, a battle asked for directly, or the normal launch,
 * with an autopilot if one was set. The constructor fits the launch process to that choice, and
 * once the delegate has finished launching, the same order of tests decides what is shown or
 * started. Background and foreground calls go on to the delegate, which is given this object as
 * its music control.
 */
#include "app/desktop/DesktopGame.h"

#include "app/composition/CompositionRoot.h"
#include "app/desktop/Showcase.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AppDelegate.h"
#include "game/core/Process.h"

namespace {
constexpr const char* kDirectBattleProcess = "directBattle";

// The desktop shell makes the window before start-up; this only checks that it is there.
void ensureView(const std::string& title) {
    if (!engine::GLView::getCurrent()) {
        ORCHARD_LOGW("main", "no drawing surface for \"%s\"", title.c_str());
    }
}
} // namespace

DesktopGame::DesktopGame(Mode mode, BattleEntryOptions battle)
    : _mode(mode), _delegate(AppDelegate::createApplication()), _battleOptions(std::move(battle)) {
    // The tests below read the member _battleOptions, since the parameter has been moved from by
    // now.
    AppDelegate::StartupParts parts = CompositionRoot::startupParts();
    parts.ensureView = &ensureView;
    if (mode == Mode::Showcase) {
        parts.createLaunchProcess = nullptr;
    } else if (_battleOptions.wanted()) {
        // A battle asked for directly skips the launch flow.
        parts.createLaunchProcess = [] {
            return Process_NS::Process::create(kDirectBattleProcess);
        };
    }
    _delegate->setStartupParts(std::move(parts));
    _delegate->setBackgroundMusic(this);
}

DesktopGame::~DesktopGame() {
    // The autopilot keeps a reference to the composition root's board space, so it goes before the
    // root shuts down.
    _autopilot.reset();
    CompositionRoot::shutdown();
}

bool DesktopGame::applicationDidFinishLaunching() {
    bool ok = _delegate->applicationDidFinishLaunching();
    if (_mode == Mode::Showcase) {
        engine::SceneManager::getInstance()->runWithScene(Showcase::create());
    } else if (_battleOptions.wanted()) {
        // After a failed launch the battle is not tried, and a battle that cannot start fails the
        // launch.
        return ok && _battle.start(_battleOptions);
    } else if (_autoplayOptions) {
        _autopilot = std::make_unique<Autopilot>(*_autoplayOptions, CompositionRoot::boardSpace());
        _autopilot->start();
    }
    return ok;
}

void DesktopGame::applicationDidEnterBackground() {
    _delegate->applicationDidEnterBackground();
}

void DesktopGame::applicationWillEnterForeground() {
    _delegate->applicationWillEnterForeground();
}

void DesktopGame::pauseBackgroundMusic() {
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void DesktopGame::resumeBackgroundMusic() {
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}
