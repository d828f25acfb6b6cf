/*
 * Builds one level sign of the map from a picture button, a star sprite, a digit label and an
 * optional ripple layer. The level's star value selects a row of the look table, and
 * showButtonWithType applies that row whenever the value has changed. A click reads the star value
 * afresh and opens the matching panel. For drawing, visitPart lets the map render one child at a
 * time, and getSignBox tells it how much room the sign takes.
 */
#include "game/ui/SelectButton.h"

#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/tutorial/TeachManager.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/UnlockPanel.h"
#include "game/ui/UnlockSucceed.h"

#include <algorithm>
#include <string>

namespace {

// One row of the look table: the sign's picture, the star picture and the digit font for a star
// value.
struct StateLook {
    const char* button;
    const char* star; // Null: the star is hidden.
    const char* font;
};

// Index = star value + 2.
constexpr StateLook kLooks[] = {
    {"publish/ui/button_LevelPoint-2.png", nullptr, "publish/ui/number_LevelPoint-2.png"},
    {"publish/ui/pic_LevelSelectLock.png", nullptr, "publish/ui/number_LevelPoint-2.png"},
    {"publish/ui/button_LevelPoint0.png", nullptr, "publish/ui/number_LevelPoint0.png"},
    {"publish/ui/button_LevelPoint1.png", "publish/ui/pic_LevelSelectStar1.png",
     "publish/ui/number_LevelPoint2.png"},
    {"publish/ui/button_LevelPoint2.png", "publish/ui/pic_LevelSelectStar2.png",
     "publish/ui/number_LevelPoint1.png"},
    {"publish/ui/button_LevelPoint3.png", "publish/ui/pic_LevelSelectStar3.png",
     "publish/ui/number_LevelPoint3.png"},
};

const engine::Vec2 kImagePosition(10, 0);
const engine::Vec2 kStarPosition(48, 110);
const engine::Vec2 kNumberPosition(48, 75);
const engine::Vec2 kRipplePosition(48, 30);
constexpr int kGlyphWidth = 26;
constexpr int kGlyphHeight = 29;
// The sign's face takes two digits at full size; three (levels 100 and on) are narrowed to
// this width so that they stay on the sign.
constexpr float kNumberWidth = 56.0f;

const StateLook& lookOf(int state) {
    // The clamp keeps the index within the six rows: -2 gives row 0, 3 gives row 5, and a value of
    // 7 would also give row 5.
    return kLooks[std::clamp(state, -2, 3) + 2];
}

// Grow in 1.5 s, fade out in 0.5 s, start again from nothing.
engine::RefPtr<engine::ActionInterval> rippleRound() {
    // The last step sets scale 0 and full opacity, the state in which ripple() starts the sprite.
    // Without it the second round would begin at full size and faded out, and nothing would be
    // seen growing.
    return engine::Sequence::create(engine::ScaleTo::create(1.5f, 1.0f),
                                    engine::FadeOut::create(0.5f),
                                    engine::Spawn::create(engine::ScaleTo::create(0.005f, 0.0f),
                                                          engine::FadeIn::create(0.005f)));
}

engine::RefPtr<engine::Sprite> ripple(float delay, bool forever) {
    auto sprite = engine::Sprite::create(SelectButton::kRipplePicture);
    sprite->setPosition(kRipplePosition);
    sprite->setScale(0.0f);
    if (forever) {
        sprite->runAction(engine::RepeatForever::create(rippleRound().get()));
    } else {
        // The delay stands outside the repeat, so it shifts the first round and the ripple keeps
        // that offset. 1000 rounds of 2.005 s last about 33 minutes. The delay is not used when
        // forever is set.
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::Repeat::create(rippleRound().get(), 1000)));
    }
    return sprite;
}

} // namespace

const engine::Vec2 SelectButton::kPostOffset(48, 0);

engine::RefPtr<SelectButton> SelectButton::create(int number) {
    auto button = engine::makeAutoreleased<SelectButton>();
    button->initWithLevel(number + kLevelIdBase);
    return button;
}

SelectButton::SelectButton() = default;

// The tutorial's entry for the first button is replaced when the map builds it anew.
SelectButton::~SelectButton() = default;

void SelectButton::initWithLevel(int levelId) {
    _levelId = levelId;
    // Null for the button beyond the last level; the code below and the click handler allow for
    // that.
    _level = LevelManager::getInstance()->getLevelByLevelId(levelId);
    // The map's places are where the post stands: a widget's own centred anchor would put the
    // post half a button left of and below the path.
    setAnchorPoint(engine::Vec2(0, 0));
    // The map fades a sign as a whole when it nears the header.
    setCascadeOpacityEnabled(true);
    _imageButton = engine::Button::create(lookOf(-2).button);
    _imageButton->setAnchorPoint(engine::Vec2(0, 0));
    _imageButton->setPosition(kImagePosition);
    _imageButton->setPressedActionEnabled(true);
    _imageButton->addClickEventListener([this](engine::Ref*) { buttonAction(); });
    addChild(_imageButton.get(), 0);
    _star = engine::Sprite::create();
    _star->setPosition(kStarPosition);
    addChild(_star.get(), 1);
    _number = engine::TextAtlas::create(std::to_string(getNumber()), lookOf(-2).font, kGlyphWidth,
                                        kGlyphHeight, '0');
    _number->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _number->setPosition(kNumberPosition);
    addChild(_number.get(), 2);
    if (_level && levelId == kFirstLevelId) {
        TeachManager::getInstance()->addTeachWidget(_imageButton.get(), kTeachName);
    }
    // 99 equals no clamped state, so the call below cannot return early. Left at its default of
    // -2, a closed button would skip its first set-up and keep an unset content size.
    _state = 99;
    showButtonWithType();
}

void SelectButton::showButtonWithType() {
    const int state = _level ? std::clamp(_level->getStar(), -2, 3) : -2;
    // An unchanged state costs next to nothing, so the map can refresh all its buttons at once.
    if (state == _state) {
        return;
    }
    _state = state;
    const StateLook& look = lookOf(state);
    _imageButton->loadTextureNormal(look.button);
    _imageButton->setTouchEnabled(true);
    // The picture starts 10 to the right of the button's origin, so the width includes that shift.
    setContentSize(engine::Size(kImagePosition.x + _imageButton->getContentSize().width,
                                _imageButton->getContentSize().height));
    _star->setVisible(look.star != nullptr);
    if (look.star) {
        _star->setTexture(look.star);
    }
    _number->setProperty(std::to_string(getNumber()), look.font, kGlyphWidth, kGlyphHeight, '0');
    const float width = _number->getContentSize().width;
    // Three digits of 26 make 78 and are scaled by 56 / 78, about 0.72; two make 52 and stay at
    // full size.
    _number->setScale(width > kNumberWidth ? kNumberWidth / width : 1.0f);
    // Ripples mark a level that is open but not yet won.
    if (state == 0) {
        showEffect();
    } else {
        removeEffect();
    }
}

void SelectButton::showEffect() {
    if (_effect) {
        return;
    }
    _effect = engine::Layer::create();
    _effect->setTouchEnabled(false);
    _effect->addChild(ripple(0.0f, true).get());
    // The second and third ripples start 0.7 s and 1.4 s after the first, so that rings of
    // different sizes show together.
    _effect->addChild(ripple(0.7f, false).get());
    _effect->addChild(ripple(1.4f, false).get());
    // Order -1 puts the ripples behind the picture at 0.
    addChild(_effect.get(), -1);
}

void SelectButton::removeEffect() {
    if (_effect) {
        _effect->removeFromParent();
        _effect = nullptr;
    }
}

void SelectButton::buttonAction() {
    // Holds a reference until the handler returns, in case opening a panel leads to the release of
    // this button.
    engine::RefPtr<SelectButton> keep(this);
    if (!_level) {
        return;
    }
    const int state = _level->getStar();
    if (state >= 0) {
        LevelInfo::show(_levelId);
    } else if (state == Level::kStarWaitingForStars) {
        const int total = LevelManager::getInstance()->getTotalStar();
        // With 20 stars of 25 needed the lock panel shows both numbers; with 25 or more the unlock
        // panel opens.
        if (total < _level->getUnlockStars()) {
            UnlockPanel::show(total, _level->getUnlockStars());
        } else {
            UnlockSucceed::show(_levelId);
        }
    }
}

engine::Rect SelectButton::getSignBox() const {
    const engine::Size image = _imageButton->getContentSize();
    engine::Rect box(kImagePosition.x, kImagePosition.y, image.width, image.height);
    if (!_star->isVisible()) {
        return box;
    }
    const engine::Size star = _star->getContentSize();
    // The star is placed by its centre, so half its size counts on either side. A star 60 wide
    // reaches from x = 18 to 78, and the box grows only where that passes the picture. The lower
    // edge stays the picture's.
    const float left = std::min(box.getMinX(), kStarPosition.x - star.width / 2);
    const float right = std::max(box.getMaxX(), kStarPosition.x + star.width / 2);
    const float top = std::max(box.getMaxY(), kStarPosition.y + star.height / 2);
    return engine::Rect(left, box.getMinY(), right - left, top - box.getMinY());
}

void SelectButton::visitPart(Part part, engine::Renderer& renderer,
                             const engine::AffineTransform& parent,
                             const engine::DisplayState& parentState) {
    if (part == Part::All) {
        visit(renderer, parent, parentState);
        return;
    }
    // The parts are visited directly, past the button's own visit(), so its visibility has to be
    // tested here.
    if (!isVisible()) {
        return;
    }
    engine::Node* node = nullptr;
    switch (part) {
    case Part::Effect:
        node = _effect.get();
        break;
    case Part::Image:
        node = _imageButton.get();
        break;
    case Part::Star:
        node = _star.get();
        break;
    case Part::Number:
        node = _number.get();
        break;
    case Part::All:
        break;
    }
    // The child gets the button's transform and display state, as it would in a full visit, so
    // place and fading stay the same. The ripple layer is null unless the level is open and unwon.
    if (node) {
        node->visit(renderer, parent * getNodeToParentTransform(), childState(parentState));
    }
}
