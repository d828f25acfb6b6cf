#include "game/ui/Notice.h"

#include "engine/action/DelayTime.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/ui/PanelStage.h"

namespace {
constexpr const char* kFont = "Verdana-Bold";
constexpr float kFontSize = 27.0f;
// The board's slate takes two lines of text; without its picture a plain band stands in.
constexpr const char* kBand = "publish/ui/notice_band.png";
const engine::Size kBandSize(640, 124);
const engine::Size kTextArea(580, 84);
// The band's bottom edge takes 5 units of its height: the slate's middle sits above its own.
constexpr float kSlateLift = 2.5f;

engine::RefPtr<engine::Node> band() {
    auto board = engine::Sprite::create(kBand);
    if (board->getTexture()) {
        board->setAnchorPoint(engine::Vec2(0, 0));
        return board;
    }
    return engine::LayerColor::create(engine::Color4B{58, 32, 12, 240}, kBandSize.width,
                                      kBandSize.height);
}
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
    engine::RefPtr<engine::Node> notice = band();
    notice->setPosition((win.width - kBandSize.width) / 2, win.height * 0.62f);
    notice->setCascadeOpacityEnabled(true);
    notice->setTag(kTag);
    // White on the dark slate: well above the 4.5 : 1 the interface keeps.
    auto label =
        engine::Label::create(line, kFont, kFontSize, kTextArea, engine::TextHAlignment::CENTER,
                              engine::TextVAlignment::CENTER);
    label->setColor({255, 255, 255});
    label->setPosition(kBandSize.width / 2, kBandSize.height / 2 + kSlateLift);
    notice->addChild(label.get());
    scene->addChild(notice.get(), kZOrder);
    notice->runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds),
                                               engine::FadeOut::create(kFadeSeconds),
                                               engine::RemoveSelf::create()));
}
