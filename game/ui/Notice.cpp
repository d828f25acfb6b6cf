#include "game/ui/Notice.h"

#include "engine/action/DelayTime.h"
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
    auto band = engine::LayerColor::create(engine::Color4B{58, 30, 10, 235},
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
}
