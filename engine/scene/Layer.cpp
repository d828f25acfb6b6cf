/*
 * Gives a window-sized node an optional touch listener whose callbacks forward to the layer's
 * virtual onTouch methods. The listener exists only while touch is enabled, so its pointer doubles
 * as the enabled flag.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace engine {

RefPtr<Layer> Layer::create() {
    return makeAutoreleased<Layer>();
}

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
}

Layer::~Layer() {
    // The listener's callbacks hold a bare this, so it must be unregistered before the layer is
    // gone.
    setTouchEnabled(false);
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) {
        return;
    }
    if (!enabled) {
        if (EventDispatcher* dispatcher = EventDispatcher::getInstanceIfAny()) {
            dispatcher->removeEventListener(_touchListener.get());
        }
        _touchListener.reset();
        return;
    }
    // Each enabling builds a new listener, so the swallow choice is kept in _swallow and applied
    // again here.
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(_swallow);
    _touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    _touchListener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    _touchListener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    _touchListener->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(_touchListener.get(),
                                                                           this);
}

void Layer::setSwallowsTouches(bool swallow) {
    _swallow = swallow;
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

// Leaves the touch unclaimed; a subclass that wants touches overrides this.
bool Layer::onTouchBegan(Touch*) {
    return false;
}

void Layer::onTouchMoved(Touch*) {}

void Layer::onTouchEnded(Touch*) {}

void Layer::onTouchCancelled(Touch*) {}

} // namespace engine
