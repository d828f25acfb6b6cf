/*
 * Turns the touches a listener reports into highlight changes and callbacks, and clips drawing and
 * touch to the same rectangle. A touch is claimed in onTouchBegan, followed by onTouchMoved, and
 * finished by onTouchEnded or onTouchCancelled, which choose between releaseUpEvent and
 * cancelUpEvent. The listener and the animation set both refer back to the widget, so the widget
 * cuts these ties when it is destroyed or they are replaced. Name lookups walk the child list
 * afresh on each call.
 */
#include "engine/ui/Widget.h"

#include "engine/anim/Armature.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/QuadBuilder.h"
#include "engine/scene/Touch.h"
#include "engine/ui/LayoutAnimationSet.h"

namespace engine {

RefPtr<Widget> Widget::create() {
    return makeAutoreleased<Widget>();
}

Widget::Widget() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

// The listener's handlers capture a bare `this` and the animation set was given this widget as its
// root, and either may be held elsewhere and outlive the widget, so both are detached here. The
// dispatcher can already be gone by then, hence the check.
Widget::~Widget() {
    if (_animations) {
        _animations->setRoot(nullptr);
    }
    if (_listener) {
        if (EventDispatcher* dispatcher = EventDispatcher::getInstanceIfAny()) {
            dispatcher->removeEventListener(_listener.get());
        }
    }
}

void Widget::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    updateListener();
}

// The listener stays registered while disabled; onTouchBegan does the refusing. A touch claimed
// before the change is still followed, but it can only end in CANCELED if the widget is still
// disabled at release, because onTouchEnded then counts the finger as outside.
void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        setHighlighted(false);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    _swallow = swallow;
    if (_listener) {
        _listener->setSwallowTouches(swallow);
    }
}

void Widget::updateListener() {
    // A listener exists exactly while touch is enabled, so a repeated call with the same value
    // must not register a second one.
    if (_touchEnabled == (_listener != nullptr)) {
        return;
    }
    if (!_touchEnabled) {
        if (EventDispatcher* dispatcher = EventDispatcher::getInstanceIfAny()) {
            dispatcher->removeEventListener(_listener.get());
        }
        _listener.reset();
        setHighlighted(false);
        return;
    }
    _listener = EventListenerTouchOneByOne::create();
    // A swallow setting made before touch was enabled was only stored in `_swallow`, so it is
    // applied here.
    _listener->setSwallowTouches(_swallow);
    _listener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    _listener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    _listener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    _listener->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

bool Widget::isTouchInside(const Vec2& worldPoint) const {
    if (!hitTest(worldPoint)) {
        return false;
    }
    // The whole ancestor chain is checked, since a point can be inside the parent and still be cut
    // off by a clipping widget further up. Ancestors that don't clip have no say.
    for (Node* up = getParent(); up; up = up->getParent()) {
        auto* widget = dynamic_cast<Widget*>(up);
        if (widget && widget->isClippingEnabled() && !widget->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

void Widget::setHighlighted(bool highlighted) {
    if (_highlighted != highlighted) {
        _highlighted = highlighted;
        onPressStateChanged();
    }
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!_enabled || !_touchEnabled || !isTouchInside(touch->getLocation())) {
        return false;
    }
    // A callback may drop the last outside reference to this widget; `keep` holds it alive until
    // the method returns. The other touch handlers do the same.
    RefPtr<Widget> keep(this);
    setHighlighted(true);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    RefPtr<Widget> keep(this);
    setHighlighted(_enabled && isTouchInside(touch->getLocation()));
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch) {
    RefPtr<Widget> keep(this);
    // Taken before the highlight is cleared, as onPressStateChanged is overridable and could alter
    // the widget. The gate below is asked only for a release inside, because asking may use up the
    // press the tutorial waits for.
    bool inside = _enabled && isTouchInside(touch->getLocation());
    setHighlighted(false);
    if (!inside) {
        cancelUpEvent();
    } else if (getTeachEnable()) {
        releaseUpEvent();
    }
}

void Widget::onTouchCancelled(Touch*) {
    RefPtr<Widget> keep(this);
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::pushDownEvent() {
    if (_touchCallback) {
        _touchCallback(this, TouchEventType::BEGAN);
    }
}

void Widget::moveEvent() {
    if (_touchCallback) {
        _touchCallback(this, TouchEventType::MOVED);
    }
}

void Widget::releaseUpEvent() {
    // Copies: a handler may replace the callbacks (or drop the widget) while it runs.
    TouchCallback touchCallback = _touchCallback;
    // Also read before the touch callback runs, so a click handler installed by that callback
    // first fires on the next click.
    ClickCallback clickCallback = _clickCallback;
    if (touchCallback) {
        touchCallback(this, TouchEventType::ENDED);
    }
    if (clickCallback) {
        clickCallback(this);
    }
}

void Widget::cancelUpEvent() {
    TouchCallback touchCallback = _touchCallback;
    if (touchCallback) {
        touchCallback(this, TouchEventType::CANCELED);
    }
}

Widget* Widget::getChildWidget(const std::string& name) const {
    for (const RefPtr<Node>& child : getChildren()) {
        // Names need not be unique: the first widget with the name wins, and a plain node that
        // shares it is passed over.
        if (child->getName() == name) {
            if (auto* widget = dynamic_cast<Widget*>(child.get())) {
                return widget;
            }
        }
    }
    return nullptr;
}

Widget* Widget::getWidgetByPath(const std::string& path) const {
    if (path.empty()) {
        return nullptr;
    }
    const Widget* at = this;
    size_t start = 0;
    while (at) {
        // For "a/bc" the first pass finds the slash at 1, looks up "a" and moves `start` to 2; the
        // second finds no slash, looks up "bc" and stops. An empty part, as in "a//b" or "a/",
        // gives null, and so does a missing child.
        size_t slash = path.find('/', start);
        size_t length = slash == std::string::npos ? std::string::npos : slash - start;
        std::string part = path.substr(start, length);
        at = part.empty() ? nullptr : at->getChildWidget(part);
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return const_cast<Widget*>(at);
}

Widget* Widget::seekWidgetByName(const std::string& name) {
    if (getName() == name) {
        return this;
    }
    for (const RefPtr<Node>& child : getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child.get());
        // The search descends through widget children only, so it doesn't look beneath a plain
        // node.
        if (Widget* found = widget ? widget->seekWidgetByName(name) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

void Widget::setBaseScale(float scale) {
    _baseScale = scale;
    setScale(scale);
}

void Widget::setLayoutAnimations(LayoutAnimationSet* animations) {
    // The old set is released before the new one is attached, so passing the current set again
    // still leaves it rooted here.
    if (_animations) {
        _animations->setRoot(nullptr);
    }
    _animations = animations;
    if (_animations) {
        _animations->setRoot(this);
    }
}

void Widget::showTeachArrow(const RefPtr<Node>& arrow, float rotation, float x, float y,
                            bool flip) {
    if (!arrow) {
        return;
    }
    const Size& size = getContentSize();
    arrow->setRotation(rotation);
    // The position is a fraction of the size: on a 200 by 100 widget, x 0.5 and y 0.25 put the
    // arrow at (100, 25).
    arrow->setPosition(x * size.width, y * size.height);
    if (flip) {
        arrow->setScaleX(-1.0f);
    }
    addChild(arrow.get());
    if (auto* armature = dynamic_cast<Armature*>(arrow.get())) {
        armature->getAnimation()->play("pointing");
    }
}

void Widget::visit(Renderer& renderer, const AffineTransform& parentTransform,
                   const DisplayState& parentState) {
    if (!_clipping || !isVisible()) {
        Node::visit(renderer, parentTransform, parentState);
        if (_coversBelow && isVisible()) {
            renderer.coverBelow();
        }
        return;
    }
    // The mask quad needs the widget's own world transform, while Node::visit below takes the
    // parent's. The quad must come between beginClip and beginClipContent to serve as the clip
    // shape, and endClip must follow the children.
    AffineTransform world = parentTransform * getNodeToParentTransform();
    const Size& size = getContentSize();
    renderer.beginClip(false, 1.0f);
    renderer.drawQuad(nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED,
                      QuadBuilder::make(world, Rect(0, 0, size.width, size.height),
                                        Rect(0, 0, 1, 1), DisplayState{}));
    renderer.beginClipContent();
    Node::visit(renderer, parentTransform, parentState);
    renderer.endClip();
}

} // namespace engine
