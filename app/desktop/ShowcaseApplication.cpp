/*
 * Starts the showcase without the game's application object: it sizes the design area, sets the
 * frame interval and search path, then runs the scene. Background and foreground stop and restart
 * both the animation and the music.
 */
#include "app/desktop/ShowcaseApplication.h"

#include "app/desktop/Showcase.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {
// The design area grown to the screen's aspect ratio, so exact fit distorts nothing.
Size drawSizeFor(const Size& screen, const Size& design) {
    float r = screen.width / screen.height;
    float d = design.width / design.height;
    // A narrower screen gains height: 1080 x 2400 has ratio 0.45, so 720 x 1280 becomes 720 x
    // 1600. A wider one gains width: at ratio 0.75 it becomes 960 x 1280. The screen's height must
    // not be zero.
    if (d > r) {
        return {design.width, design.width / r};
    }
    if (d < r) {
        return {design.height * r, design.height};
    }
    return design;
}
} // namespace

bool ShowcaseApplication::applicationDidFinishLaunching() {
    GLView* view = GLView::getCurrent();
    if (!view) {
        ORCHARD_LOGE("showcase", "no drawing surface");
        return false;
    }
    Size draw = drawSizeFor(view->getFrameSize(), Size(720, 1280));
    view->setDesignResolutionSize(draw.width, draw.height, ResolutionPolicy::EXACT_FIT);
    Director::getInstance()->setAnimationInterval(1.0 / 60.0);
    FileUtils::getInstance()->setSearchPaths({"publish"});
    // Must follow the settings above, because the scene loads its pictures and lays them out while
    // it is being constructed.
    SceneManager::getInstance()->runWithScene(Showcase::create());
    ORCHARD_LOGI("showcase", "showing the engine showcase at %.0f x %.0f design units", draw.width,
                 draw.height);
    return true;
}

void ShowcaseApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    AudioEngine::getInstance()->pauseBackgroundMusic();
}

void ShowcaseApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    AudioEngine::getInstance()->resumeBackgroundMusic();
}
