/*
 * Takes the application through launch, background and foreground. Launch prepares randomness,
 * view and drawing size, then calls the replaceable start-up parts, so custom parts must be set
 * before it runs. The constructor publishes the object through one static pointer, which the
 * destructor withdraws.
 */
#include "game/core/AppDelegate.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "game/core/BackgroundMusicControl.h"
#include "game/core/Constant.h"
#include "game/core/DrawSize.h"
#include "game/core/ProcessController.h"
#include "game/core/Random.h"
#include "game/core/ResPath.h"
#include "game/core/ThirdManager.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"

namespace {

AppDelegate* s_application = nullptr;

// An empty std::function tests false, so a partly filled StartupParts replaces only what it sets;
// an entry once set cannot be cleared this way.
template <typename F>
void keepUnlessEmpty(F& current, F replacement) {
    if (replacement) {
        current = std::move(replacement);
    }
}

} // namespace

std::unique_ptr<AppDelegate> AppDelegate::createApplication() {
    ORCHARD_LOGI("main", "Orchard native library starting");
    return std::make_unique<AppDelegate>();
}

AppDelegate* AppDelegate::getInstance() {
    return s_application;
}

AppDelegate::AppDelegate() {
    _parts.ensureView = [](const std::string& title) {
        ORCHARD_LOGD("main", "no view created for \"%s\": the host supplies it", title.c_str());
    };
    _parts.createThirdManager = [] { ThirdManager::getInstance(); };
    s_application = this;
}

AppDelegate::~AppDelegate() {
    // If a second object was constructed meanwhile, the pointer names that one and must survive
    // the first one's destruction.
    if (s_application == this) {
        s_application = nullptr;
    }
}

void AppDelegate::setStartupParts(StartupParts parts) {
    keepUnlessEmpty(_parts.ensureView, std::move(parts.ensureView));
    keepUnlessEmpty(_parts.createThirdManager, std::move(parts.createThirdManager));
    keepUnlessEmpty(_parts.createExit, std::move(parts.createExit));
    keepUnlessEmpty(_parts.createLaunchProcess, std::move(parts.createLaunchProcess));
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Once per run, from the one clock the game may read.
    seedRandom(static_cast<long>(Timer_NS::Timer::getNowSecound()));
    auto* director = engine::Director::getInstance();
    // The view comes before the size calculation, which depends on the window's aspect ratio.
    _parts.ensureView(kViewTitle);
    engine::Size design = getSizeFromString(Constant::getInstance()->getDesignSize());
    director->setDesignResolutionSize(getDrawSizeByDesignSize(design));
    director->setAnimationInterval(kFrameInterval);
    _parts.createThirdManager();
    if (_parts.createExit) {
        _parts.createExit();
    }
    ResPath::setResFindPath();
    if (_parts.createLaunchProcess) {
        // The factory is called only now, so the process is created after the view, the managers
        // and the resource path are set up.
        Process_NS::ProcessController::getInstance()->runProcess(_parts.createLaunchProcess());
    } else {
        ORCHARD_LOGW("main", "no launch process given: nothing runs");
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    // The control is not owned: whoever installed it must set null here before destroying it.
    if (_music) {
        _music->pauseBackgroundMusic();
    }
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    // Frames stood still in the background while the wall clock ran on, so the timers need
    // resetting on return.
    Timer_NS::TimerManager::getInstance()->resetAllTimers();
    if (_music) {
        _music->resumeBackgroundMusic();
    }
}
