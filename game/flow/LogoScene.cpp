/*
 * Builds the logo scene and drives it by timers: the constructor shows the first picture, a timer
 * swaps in the company logo, and a second timer posts LogoActionOverEvent. showOnWhite clears the
 * layer before each picture, so only one is up at a time.
 */
#include "game/flow/LogoScene.h"

#include "engine/action/DelayTime.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/flow/LogoActionOverEvent.h"

namespace {

// Waits 1 s and fades for 1 s, which together fill the 2 s of kLogoTime, so the fade ends as the
// event is due. Each call builds a new sequence, one for each node that runs it.
engine::RefPtr<engine::Action> waitThenFade() {
    return engine::Sequence::create(engine::DelayTime::create(LogoScene::kFadeDelay),
                                    engine::FadeOut::create(LogoScene::kFadeTime));
}

} // namespace

engine::RefPtr<engine::Scene> LogoScene::scene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->setName(kSceneName);
    scene->addChild(create().get());
    return scene;
}

engine::RefPtr<LogoScene> LogoScene::create() {
    return engine::makeAutoreleased<LogoScene>();
}

LogoScene::LogoScene() {
    engine::RefPtr<engine::Texture2D> sdkLogo =
        engine::TextureCache::getInstance()->addImage(kSdkLogo);
    // With no first logo the company logo comes at once, and the event follows after 2 s instead
    // of 4 s.
    if (!sdkLogo) {
        showCompanyLogo();
        return;
    }
    showOnWhite(sdkLogo.get(), false);
    scheduleOnce([this](float) { showCompanyLogo(); }, kSdkLogoTime, "companyLogo");
}

void LogoScene::showCompanyLogo() {
    engine::RefPtr<engine::Texture2D> logo =
        engine::TextureCache::getInstance()->addImage(kCompanyLogo);
    if (!logo) {
        ORCHARD_LOGW("flow", "no company logo %s: the white screen stands in", kCompanyLogo);
    }
    showOnWhite(logo.get(), true);
    // Scheduled even when the picture is missing, since the launch waits for this event to go on.
    scheduleOnce([](float) { LogoActionOverEvent::create()->happen(); }, kLogoTime, "logoOver");
}

engine::Node* LogoScene::showOnWhite(engine::Texture2D* picture, bool fading) {
    removeAllChildren();
    engine::Size win = engine::Director::getInstance()->getWinSize();
    auto white = engine::LayerColor::create({255, 255, 255, 255}, win.width, win.height);
    addChild(white.get());
    if (fading) {
        white->runAction(waitThenFade().get());
    }
    if (!picture) {
        return nullptr;
    }
    auto image = engine::Sprite::createWithTexture(picture);
    image->setPosition(win.width / 2, win.height / 2);
    addChild(image.get());
    if (fading) {
        image->runAction(waitThenFade().get());
    }
    return image.get();
}
