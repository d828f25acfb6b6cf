#include "game/ui/Notice.h"

#include "engine/action/DelayTime.h"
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
}
