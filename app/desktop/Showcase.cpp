/*
 * Builds a scene that exercises the engine's sprites, actions, labels, clipping and touch input.
 * The constructor adds the parts one after another, and the counters and the basket leave raw
 * pointers behind that the later callbacks use. A touch steers the basket; its end drops a fruit,
 * whose action sequence plays the sound and raises the score on landing. The progress bar runs
 * apart from this, on a timer of its own.
 */
#include "app/desktop/Showcase.h"

#include "engine/action/ActionEase.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/action/TintTo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"

#include <algorithm>
#include <array>
#include <string>

using namespace engine;

namespace {
constexpr const char* kFolder = "images/showcase/";
const std::array<const char*, 4> kFruits = {"apple.svg", "orange.svg", "lemon.svg", "grape.svg"};

std::string picture(const char* name) {
    return std::string(kFolder) + name;
}

// One endless action per fruit, each showing another kind of action or ease.
RefPtr<Action> fruitAction(size_t index) {
    switch (index) {
    case 0:
        // The jump has no displacement, so the fruit lands where it started and can repeat without
        // drifting. One round takes 0.8 + 0.4 = 1.2 seconds.
        return RepeatForever::create(
            Sequence::create(JumpBy::create(0.8f, Vec2(0, 0), 70, 1), DelayTime::create(0.4f)));
    case 1:
        return RepeatForever::create(RotateBy::create(2.0f, 360));
    case 2:
        // ScaleTo aims at an absolute scale, so ending on 1.0 gives the next round the same
        // starting size.
        return RepeatForever::create(
            Sequence::create(ActionEase::backOut(ScaleTo::create(0.6f, 1.35f)),
                             ActionEase::easeIn(ScaleTo::create(0.6f, 1.0f), 2.0f)));
    default:
        // Fade and tint run together for 0.7 seconds, then both return to full opacity and white,
        // ready for the next round. This branch serves index 3, the last fruit.
        return RepeatForever::create(Sequence::create(
            Spawn::create(FadeTo::create(0.7f, 70), TintTo::create(0.7f, 120, 255, 120)),
            Spawn::create(FadeTo::create(0.7f, 255), TintTo::create(0.7f, 255, 255, 255))));
    }
}
} // namespace

RefPtr<Showcase> Showcase::create() {
    return makeAutoreleased<Showcase>();
}

Showcase::Showcase() {
    // The depths decide what covers what: background at -10, ordinary children at the default,
    // falling fruits at 4 and the basket at 5, so a fruit drops behind the basket's front.
    addChild(LayerColor::create({24, 60, 82, 255}), -10);
    addTitle();
    addFruits();
    addWindow();
    addCounters();
    addBasket();
}

void Showcase::addTitle() {
    Size win = getContentSize();
    auto title = Label::create("Orchard engine", "Verdana-Bold", 56);
    title->setPosition(win.width / 2, win.height - 90);
    addChild(title);
    auto hint =
        Label::create("drag the basket, tap to catch a fruit, Esc quits", "Verdana-Bold", 24,
                      Size(win.width - 60, 40), TextHAlignment::CENTER, TextVAlignment::CENTER);
    hint->setColor({170, 220, 240});
    hint->setPosition(win.width / 2, win.height - 150);
    addChild(hint);
}

void Showcase::addFruits() {
    Size win = getContentSize();
    for (size_t i = 0; i < kFruits.size(); ++i) {
        auto fruit = Sprite::create(picture(kFruits[i]));
        // Spreads the four fruits evenly at 0.2, 0.4, 0.6 and 0.8 of the width: on a scene 720
        // wide, x is 144, 288, 432 and 576.
        fruit->setPosition(win.width * (0.2f + 0.2f * float(i)), win.height - 280);
        fruit->runAction(fruitAction(i));
        addChild(fruit);
    }
}

void Showcase::addWindow() {
    Size win = getContentSize();
    auto stencil = Sprite::create(picture("window.svg"));
    auto clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    clip->setPosition(win.width / 2, win.height / 2 + 40);
    auto stripes = Sprite::create(picture("stripes.svg"));
    // The position is relative to the clip node. The stripes swing from -120 to 120 and back,
    // centred on the window; the two moves are relative, so they must cancel out or the stripes
    // would wander off.
    stripes->setPosition(-120, 0);
    stripes->runAction(RepeatForever::create(
        Sequence::create(ActionEase::easeInOut(MoveBy::create(1.5f, Vec2(240, 0)), 2.0f),
                         ActionEase::easeInOut(MoveBy::create(1.5f, Vec2(-240, 0)), 2.0f))));
    clip->addChild(stripes);
    addChild(clip);
}

void Showcase::addCounters() {
    Size win = getContentSize();
    auto label = LabelAtlas::create("0", picture("digits.svg"), 30, 44, '0');
    // Centred, so the number stays in the middle as it gains digits.
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(win.width / 2, win.height / 2 - 170);
    addChild(label);
    _scoreLabel = label.get();

    auto back = Sprite::create(picture("bar_back.svg"));
    back->setPosition(win.width / 2, win.height / 2 - 240);
    addChild(back);
    auto bar = ProgressBar::create(picture("bar.svg"));
    bar->setPosition(back->getPosition());
    addChild(bar);
    _bar = bar.get();
    // Adds 2 percent per tick, so going from 0 to 100 takes 50 ticks, about 2.5 seconds; the tick
    // after that goes back to 0. The callback uses _bar unchecked, so _bar has to be set before
    // the timer starts.
    schedule(
        [this](float) { _bar->setPercent(_bar->getPercent() >= 100 ? 0 : _bar->getPercent() + 2); },
        0.05f, "bar");
}

void Showcase::addBasket() {
    auto basket = Sprite::create(picture("basket.svg"));
    basket->setPosition(getContentSize().width / 2, 140);
    addChild(basket, 5);
    // The pointer does not own the sprite. The touch handlers use it without a null check, so the
    // basket must stay a child of the scene as long as they can be called.
    _basket = basket.get();

    auto touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    touch->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    touch->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touch, this);
}

bool Showcase::onTouchBegan(Touch* touch) {
    // Ends an earlier glide first, since two moves running at once would both set the position.
    // Only x follows the touch; y keeps its present value.
    _basket->stopAllActions();
    _basket->runAction(ActionEase::easeOut(
        MoveTo::create(0.25f, Vec2(touch->getLocation().x, _basket->getPositionY())), 2.0f));
    // Accepts a touch anywhere in the scene, not just on the basket.
    return true;
}

void Showcase::onTouchMoved(Touch* touch) {
    // A glide begun by onTouchBegan would overwrite the position set below on the next frame.
    _basket->stopAllActions();
    // Keeps the basket's centre within the scene: with a width of 720, a drag to 750 gives 720.
    float x = std::clamp(touch->getLocation().x, 0.0f, getContentSize().width);
    _basket->setPositionX(x);
}

void Showcase::onTouchEnded(Touch* touch) {
    dropFruit(touch->getLocation().x);
}

void Showcase::dropFruit(float x) {
    // The counter is read before it grows, so the first drop is an apple, the fourth a grape and
    // the fifth an apple again.
    auto fruit = Sprite::create(picture(kFruits[size_t(_drops++) % kFruits.size()]));
    fruit->setPosition(x, getContentSize().height - 200);
    fruit->setScale(0.6f);
    addChild(fruit, 4);
    // Read once, when the fruit is dropped: moving the basket during the 0.6-second fall does not
    // change where the fruit lands.
    Vec2 target(_basket->getPositionX(), _basket->getPositionY() + 20);
    // The order matters: fall, then sound and points, then fade, and removal last, so that
    // finished fruits do not pile up in the scene.
    fruit->runAction(Sequence::create(
        ActionEase::easeIn(MoveTo::create(0.6f, target), 2.0f), CallFunc::create([this] {
            AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
            addScore(10);
        }),
        FadeTo::create(0.15f, 0), RemoveSelf::create()));
}

void Showcase::addScore(int points) {
    _score += points;
    _scoreLabel->setString(std::to_string(_score));
    // Quick catches can overlap, so the previous bounce is stopped and the scale reset; otherwise
    // the new one would start from a half-grown label.
    _scoreLabel->stopAllActions();
    _scoreLabel->setScale(1.0f);
    _scoreLabel->runAction(Sequence::create(
        ScaleTo::create(0.08f, 1.3f), ActionEase::elasticOut(ScaleTo::create(0.5f, 1.0f), 0.3f)));
}
