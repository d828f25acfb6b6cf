/*
 * Makes a sprite that floats while it is on stage and breaks once, by touch or by a direct call to
 * breakBubble(). Entering the stage starts the motion and the touch listener, and leaving it takes
 * the listener away again.
 */
#include "game/ui/Bubble.h"

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "game/ui/PanelStage.h"

engine::RefPtr<Bubble> Bubble::create(const std::string& picture) {
    auto bubble = engine::makeAutoreleased<Bubble>();
    bubble->setTexture(picture);
    return bubble;
}

void Bubble::onEnter() {
    engine::Sprite::onEnter();
    // Rises 12 units and sinks 12 back, 2.4 seconds a round, so it never drifts from its place.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(1.2f, engine::Vec2(0, 12)),
                                 engine::MoveBy::create(1.2f, engine::Vec2(0, -12)))
            .get()));
    _listener = engine::EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](engine::Touch* touch) {
        // The bounding box is in the parent's space, so the touch is converted to that space, not
        // the bubble's own.
        return !_broken && canBreak() &&
               getBoundingBox().containsPoint(
                   getParent()->convertToNodeSpace(touch->getLocation()));
    };
    _listener->onTouchEnded = [this](engine::Touch*) { breakBubble(); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(_listener.get(),
                                                                                   this);
}

void Bubble::onExit() {
    if (_listener) {
        engine::EventDispatcher::getInstance()->removeEventListener(_listener.get());
        _listener = nullptr;
    }
    engine::Sprite::onExit();
}

void Bubble::breakBubble() {
    if (_broken) {
        return;
    }
    // Leaving the parent may drop the last reference, so this one keeps the bubble alive to the
    // end of the method.
    engine::RefPtr<Bubble> keep(this);
    // Set before the callback runs, so a callback that breaks this bubble again returns at once.
    _broken = true;
    PanelStage::playEffect(kBreakSound);
    if (auto spray = engine::ParticleSystem::create(kBreakParticle); spray && getParent()) {
        spray->setPosition(getPosition());
        // Added to the parent because the bubble itself is about to go.
        getParent()->addChild(spray.get(), getLocalZOrder() + 1);
    }
    if (_onBroken) {
        _onBroken();
    }
    removeFromParent();
}
