#include "game/ui/Notice.h"

#include "engine/action/DelayTime.h"
<<<<<<< HEAD
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr const char* kFont = "Verdana-Bold";
constexpr float kFontSize = 30.0f;
constexpr float kBandHeight = 180.0f;
constexpr float kMargin = 40.0f;
// Above the panels and the lessons' shade.
constexpr int kZOrder = 100000;
} // namespace

void Notice::show(const std::string& text, float seconds) {
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    if (!scene) {
        ORCHARD_LOGW("ui", "no scene to show the notice \"%s\" on", text.c_str());
        return;
    }
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    auto band = engine::LayerColor::create(engine::Color4B{0, 0, 0, 200}, size.width, kBandHeight);
    band->setPosition(0, (size.height - kBandHeight) / 2);
    auto label = engine::Label::create(
        text, kFont, kFontSize, engine::Size(size.width - 2 * kMargin, kBandHeight),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setPosition(size.width / 2, kBandHeight / 2);
    band->addChild(label.get());
    scene->addChild(band.get(), kZOrder);
    if (seconds > 0) {
        band->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                                 engine::RemoveSelf::create()));
    }
=======
#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "game/ui/PanelStage.h"

namespace {
constexpr const char* kFont = "Verdana-Bold";
constexpr float kFontSize = 28.0f;
constexpr float kHeight = 72.0f;
constexpr float kMargin = 40.0f;
} // namespace

void Notice::show(const std::string& line) {
    engine::Node* scene = PanelStage::runningScene();
    if (!scene) {
        return;
    }
    if (engine::Node* old = scene->getChildByTag(kTag)) {
        old->removeFromParent();
    }
    const engine::Size win = PanelStage::winSize();
    // White on dark wood: well above the 4.5 : 1 the interface keeps.
    auto band = engine::LayerColor::create(engine::Color4B(58, 30, 10, 235),
                                           win.width - 2 * kMargin, kHeight);
    band->setPosition(kMargin, win.height * 0.62f);
    band->setCascadeOpacityEnabled(true);
    band->setTag(kTag);
    auto label = engine::Label::create(
        line, kFont, kFontSize, engine::Size(win.width - 3 * kMargin, kHeight),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setColor({255, 255, 255});
    label->setPosition((win.width - 2 * kMargin) / 2, kHeight / 2);
    band->addChild(label.get());
    scene->addChild(band.get(), kZOrder);
    band->runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds),
                                             engine::FadeOut::create(kFadeSeconds),
                                             engine::RemoveSelf::create()));
>>>>>>> main
}
