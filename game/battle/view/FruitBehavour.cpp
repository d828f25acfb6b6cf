/*
 * Shows a plain fruit as an armature and turns model events and calls into animations. The factory
 * hands special fruits to their own view kind, and a plain view observes rearranging and
 * swallowing once its base is initialised. Moves and removals are appended to the view's action
 * queue, and startActionSequence follows each batch, while tapping, hinting and blinking play
 * straight on the armature. Juice and splat nodes go to the delegate's effect layer rather than to
 * this view, so they can outlast it.
 */
#include "game/battle/view/FruitBehavour.h"

#include "engine/action/ActionEase.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "game/battle/flow/BattleRerangeFruitsEvent.h"
#include "game/battle/model/BattleFruitSwallowedEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/SpecialFruit.h"
#include "game/battle/view/BattleEffects.h"
#include "game/battle/view/BoardGeometry.h"
#include "game/battle/view/FruitRemoveByPineappleAction.h"
#include "game/battle/view/MovecellBehavourDelegate.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/battle/view/SpecialFruitBehavour.h"
#include "game/core/EventCenter.h"

#include "engine/action/Repeat.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Spawn.h"

#include <cstdlib>

using engine::RefPtr;
using engine::Vec2;

namespace {
// The first blink waits 3 seconds times a random slot from 0 to 19, so 0 to 57 seconds, which
// keeps the fruits from blinking in step. After that each fruit blinks every 65 seconds.
constexpr float kBlinkStep = 3.0f;
constexpr int kBlinkSlots = 20;
constexpr float kBlinkPause = 65.0f;
constexpr float kRerangeDuration = 0.5f;

// Gives 0 to count - 1; count must be above zero because it is the divisor.
int plainRandom(int count) {
    return std::rand() % count;
}
} // namespace

// Returns null for a null fruit or when initialisation fails. The downcast rests on the rule that
// a fruit whose type is not kPlain is a SpecialFruit object.
RefPtr<FruitBehavour> FruitBehavour::create(Fruit* fruit) {
    if (!fruit) {
        return nullptr;
    }
    if (fruit->getType() != Fruit::kPlain) {
        return SpecialFruitBehavour::create(static_cast<SpecialFruit*>(fruit));
    }
    auto view = engine::makeAutoreleased<FruitBehavour>(fruit);
    return view->initFruit() ? view : nullptr;
}

FruitBehavour::FruitBehavour(Fruit* fruit) : MovecellBehavour(fruit) {}

// The base init() has to come first: startBlinking copies _armature, so the figure must exist by
// then. Observers are added only after init() succeeds.
bool FruitBehavour::initFruit() {
    if (!init()) {
        return false;
    }
    Event_NS::EventCenter* centre = Event_NS::EventCenter::getInstance();
    centre->addObserver(this, &FruitBehavour::onRerange);
    centre->addObserver(this, &FruitBehavour::onSwallowed);
    startBlinking();
    return true;
}

Fruit* FruitBehavour::getFruit() const {
    return static_cast<Fruit*>(getCell());
}

RefPtr<engine::Armature> FruitBehavour::createArmature(const std::string& file,
                                                       const std::string& name) {
    // The file is registered before the armature is looked up by name; "pia" becomes
    // "animation/pia.ExportJson".
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("animation/" + file +
                                                                    ".ExportJson");
    return engine::Armature::create(name);
}

// A null armature and a negative engine result both become 0, so callers can pass the value
// straight to a delay.
float FruitBehavour::movementDuration(engine::Armature* armature, const std::string& movement) {
    const float d = armature ? armature->getAnimation()->getMovementDuration(movement) : -1.0f;
    return d > 0 ? d : 0.0f;
}

void FruitBehavour::initCellSprite() {
    Fruit* fruit = getFruit();
    // The colour picks the animation file, and the element id picks the armature inside it.
    const std::string colourFile = std::to_string(Fruit::kFruitIdBase + fruit->getColor());
    _armature = createArmature(colourFile, std::to_string(fruit->getElementId()));
    _armature->getAnimation()->play("normal");
    setCellSprite(_armature.get());
    if (fruit->getIsAddTime()) {
        RefPtr<engine::Sprite> badge = engine::Sprite::create(kAddTimeBadge);
        // An anchor above the picture's top edge hangs the badge below its position, from 0.4 to
        // 1.4 of its own height under it, with its left edge on it.
        badge->setAnchorPoint(Vec2(0, 1.4f));
        addChild(badge.get());
    }
}

void FruitBehavour::onTapped() {
    // Ending the list with "normal" brings the figure back to its idle pose.
    _armature->getAnimation()->playWithNames({"tapped", "normal"});
}

// An endless action has no duration and cannot be a step of a sequence, so the random first wait
// ends in a callback that starts the repetition as a separate action. The callback holds a
// reference to the repetition, keeping it alive through the wait. Slot 4, for example, delays the
// first blink by 12 seconds.
void FruitBehavour::startBlinking() {
    RefPtr<engine::Armature> figure = _armature;
    auto blink = engine::CallFunc::create([figure] {
        figure->getAnimation()->playWithNames({"blink", "blink", "normal"});
    });
    RefPtr<engine::RepeatForever> forever = engine::RepeatForever::create(
        engine::Sequence::create(blink, engine::DelayTime::create(kBlinkPause)).get());
    FruitBehavour* self = this;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kBlinkStep * static_cast<float>(plainRandom(kBlinkSlots))),
        engine::CallFunc::create([self, forever] { self->runAction(forever.get()); })));
}

void FruitBehavour::runAlertMoveAction() {
    _armature->getAnimation()->playWithNames({"hint", "hint", "hint", "normal"});
}

// Queues the match animation, a wait of its length, the juice and then the removal. The juice must
// precede the removal because playJuice reads this view's parent and position. A figure without a
// "match" movement waits 0 seconds.
void FruitBehavour::runRemoveAction() {
    RefPtr<engine::Armature> figure = _armature;
    // The queue belongs to this view, so the view outlives its actions; a strong reference
    // here would make a cycle that keeps a view whose battle was left mid-removal.
    FruitBehavour* self = this;
    queueAction(engine::CallFunc::create([figure] { figure->getAnimation()->play("match"); }));
    queueAction(engine::DelayTime::create(movementDuration(_armature.get(), "match")));
    queueAction(engine::CallFunc::create([self] { self->playJuice(); }));
    queueRemoval();
    startActionSequence();
}

// Sound plays even without an effect layer; the drops and the splat need one. The splat also needs
// the cell to be on a grid still.
void FruitBehavour::playJuice() {
    const int colour = getFruit()->getColor();
    engine::Node* scene = getDelegate() ? getDelegate()->getEffectLayer() : nullptr;
    if (scene) {
        if (RefPtr<engine::Node> juice =
                BattleEffects::getInstance()->getParticalSystemByFileName("juice.plist")) {
            // Only a particle system takes the picture for the colour and the automatic removal;
            // another kind of node would be added as loaded.
            if (auto* drops = dynamic_cast<engine::ParticleSystem*>(juice.get())) {
                drops->setSpriteFrame(engine::SpriteFrameCache::getInstance()->getPicture(
                    "images/juice" + std::to_string(colour) + ".png"));
                drops->setAutoRemoveOnFinish(true);
            }
            // The position is in the parent's space, so it goes through world space to reach the
            // effect layer's space.
            juice->setPosition(
                scene->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition())));
            scene->addChild(juice.get(), 1);
        }
    }
    // Colours count from 0 and the sound files from 1: colour 2 plays "703.mp3".
    SoundAndMusicManager::getInstance()->playEffect("70" + std::to_string(colour + 1) + ".mp3");
    const int r = plainRandom(24);
    // Of 24 equally likely rolls, 0 to 15 give no splat, 16 to 19 variant 0, 20 to 22 variant 1
    // and 23 variant 2, so about one removal in three leaves a splat.
    const int variant = r >= 23 ? 2 : r >= 20 ? 1 : r >= 16 ? 0 : -1;
    if (variant < 0 || !scene || !getCell()->getGrid()) {
        return;
    }
    RefPtr<engine::Armature> splat = createArmature("pia", "pia");
    // Colour 2 with variant 1 plays "pia_2_1".
    const std::string movement = "pia_" + std::to_string(colour) + "_" + std::to_string(variant);
    splat->getAnimation()->play(movement);
    // The grid's point in the cell layer (this view's parent), carried into the effect layer.
    const Vec2 point =
        BoardGeometry::convertGridPositionToGLPosition(getCell()->getGrid()->getPosition());
    splat->setPosition(scene->convertToNodeSpace(getParent()->convertToWorldSpace(point)));
    scene->addChild(splat.get(), 100);
    // The splat stays for one run of its movement; a missing movement has length 0, so the splat
    // goes at once.
    splat->runAction(
        engine::Sequence::create(engine::DelayTime::create(movementDuration(splat.get(), movement)),
                                 engine::RemoveSelf::create()));
}

// The wiggle takes 0.2 seconds, turns back to its starting angle and runs five times, so the pull
// begins after 1 second. The spiral, two full turns and the shrinking to nothing then share
// another second, and the node removes itself.
void FruitBehavour::runRemoveByPineappleAction(const Vec2& centre) {
    RefPtr<engine::FiniteTimeAction> wiggle =
        engine::Repeat::create(engine::Sequence::create(engine::RotateBy::create(0.05f, 10),
                                                        engine::RotateBy::create(0.1f, -20),
                                                        engine::RotateBy::create(0.05f, 10))
                                   .get(),
                               5);
    RefPtr<engine::ActionInterval> suck = engine::Spawn::create(
        FruitRemoveByPineappleAction::create(centre, 1.0f, 2.0f),
        engine::RotateBy::create(1.0f, 720), engine::ScaleTo::create(1.0f, 0.0f));
    // Easing wraps the whole spawn, so the spiral, turn and shrink speed up together.
    queueAction(engine::Sequence::create(wiggle, engine::ActionEase::easeIn(suck.get(), 3.0f),
                                         engine::RemoveSelf::create()));
    startActionSequence();
}

// Takes the destination from the cell's current grid, so the model must already hold the new
// arrangement when the event is sent. The move overshoots slightly and settles; a fruit without a
// grid stays put.
void FruitBehavour::onRerange(BattleRerangeFruitsEvent*) {
    Grid* grid = getCell()->getGrid();
    if (!grid) {
        return;
    }
    queueAction(engine::ActionEase::backOut(
        engine::MoveTo::create(kRerangeDuration, gridPoint(grid->getPosition())).get()));
    startActionSequence();
}

void FruitBehavour::onSwallowed(BattleFruitSwallowedEvent* event) {
    // Each observing view receives the event, and only the swallowed fruit's view acts. It leaves
    // without the match animation or juice.
    if (event->getFruit() == getFruit()) {
        queueRemoval();
        startActionSequence();
    }
}
