/*
 * Makes a tap anywhere break the bubble while it is on the scene, through a listener that lives
 * from onEnter to onExit.
 */
#include "game/ui/StartBubble.h"

#include "engine/scene/EventDispatcher.h"

engine::RefPtr<StartBubble> StartBubble::create(bool withPicture) {
    auto bubble = engine::makeAutoreleased<StartBubble>();
    if (withPicture) {
        bubble->setTexture(Bubble::kPicture);
        bubble->setScale(kScale);
    }
    return bubble;
}

void StartBubble::onEnter() {
    Bubble::onEnter();
    _anyTap = engine::EventListenerTouchOneByOne::create();
    _anyTap->setSwallowTouches(true);
    // Returning false, before setReady(true) or once broken, leaves the touch unclaimed, and
    // onTouchEnded then does not follow.
    _anyTap->onTouchBegan = [this](engine::Touch*) { return !isBroken() && canBreak(); };
    _anyTap->onTouchEnded = [this](engine::Touch*) { breakBubble(); };
    engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(_anyTap.get(),
                                                                              kAnyTapPriority);
}

void StartBubble::onExit() {
    // The listener is bound to no node and its lambdas hold this, so it must go with the bubble.
    if (_anyTap) {
        engine::EventDispatcher::getInstance()->removeEventListener(_anyTap.get());
        _anyTap = nullptr;
    }
    Bubble::onExit();
}
