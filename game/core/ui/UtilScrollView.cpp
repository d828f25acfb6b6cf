/*
 * Turns finger moves, wheel notches and scroll requests into a position along one axis. A drag
 * keeps its last three moves; onTouchEnded averages them into a speed, and glideStep reschedules
 * itself until that speed dies and settle() brings the content back within its ends. Jumps and the
 * wheel clamp to those ends at once, while a drag may pass them by kOverPull.
 */
#include "game/core/ui/UtilScrollView.h"

#include "engine/action/ActionEase.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerScrollWheel.h"
#include "engine/scene/Touch.h"

#include <algorithm>
#include <cmath>

engine::RefPtr<UtilScrollView> UtilScrollView::create(int orientation, const engine::Size& size) {
    return engine::makeAutoreleased<UtilScrollView>(orientation, size);
}

UtilScrollView::UtilScrollView(int orientation, const engine::Size& size)
    : _orientation(orientation) {
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(size);
    setSize(size);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    _wheel = engine::EventListenerScrollWheel::create();
    _wheel->onScroll = [this](const engine::Vec2&, float amount) { return onScrollWheel(amount); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(_wheel.get(),
                                                                                   this);
}

UtilScrollView::~UtilScrollView() {
    if (engine::EventDispatcher* dispatcher = engine::EventDispatcher::getInstanceIfAny()) {
        // The wheel callback captures a bare this, so the listener must go when the view does.
        dispatcher->removeEventListener(_wheel.get());
    }
}

bool UtilScrollView::onScrollWheel(float amount) {
    if (!isTouchEnabled()) {
        return false;
    }
    unschedule("glide");
    _speed = 0.0f;
    float step = amount * kWheelStep * getScale();
    // The far end lies at negative offsets: turning the wheel away brings it nearer.
    setOffset(std::clamp(offset() - step, farEnd(), 0.0f));
    return true;
}

void UtilScrollView::setSize(const engine::Size& size) {
    // The scale is read now; after a later change of scale, the area stays as it was until the
    // next call.
    _scrollArea = size * getScale();
}

float UtilScrollView::getMaxBorder() const {
    return _orientation == kHorizontal ? _scrollArea.width : _scrollArea.height;
}

float UtilScrollView::axisOf(const engine::Vec2& point) const {
    return _orientation == kHorizontal ? point.x : point.y;
}

float UtilScrollView::windowAlongAxis() const {
    const engine::Size& win = engine::Director::getInstance()->getWinSize();
    return _orientation == kHorizontal ? win.width : win.height;
}

engine::Vec2 UtilScrollView::positionAt(float value) const {
    engine::Vec2 p = getPosition();
    return _orientation == kHorizontal ? engine::Vec2(value, p.y) : engine::Vec2(p.x, value);
}

float UtilScrollView::farEnd() const {
    // An area of 1000 in a window of 800 gives -200. The cap at 0 also keeps the lower bound of
    // std::clamp from exceeding its upper one.
    return std::min(0.0f, -(getMaxBorder() - windowAlongAxis()));
}

// A point asked for near either end stops at that end: the content never shows past it
// until a finger lets it go.
float UtilScrollView::offsetFor(float v) const {
    // With that -200 and scale 1, point 150 gives offset -150, and point 300 stops at -200.
    return std::clamp(-v * getScale(), farEnd(), 0.0f);
}

void UtilScrollView::jumpToPoint(float v) {
    setOffset(offsetFor(v));
}

void UtilScrollView::scrollToPoint(float v, float duration) {
    // With touches off, onScrollWheel refuses too, so the wheel can't shift the content while the
    // action moves it.
    setTouchEnabled(false);
    engine::RefPtr<UtilScrollView> self(this);
    runAction(engine::Sequence::create(
        engine::MoveTo::create(duration, positionAt(offsetFor(v))),
        engine::CallFunc::create([self] { self->setTouchEnabled(true); })));
}

bool UtilScrollView::onTouchBegan(engine::Touch*) {
    _hasLastLocation = false;
    _lastLocation = engine::Vec2();
    std::fill(std::begin(_moves), std::end(_moves), 0.0f);
    // A glide still pending finds speed 0 at its next step and settles.
    _speed = 0.0f;
    return true;
}

void UtilScrollView::onTouchMoved(engine::Touch* touch) {
    engine::Vec2 location = touch->getLocation();
    // The first move only records where the finger is, since onTouchBegan keeps no location.
    if (!_hasLastLocation) {
        _hasLastLocation = true;
        _lastLocation = location;
        return;
    }
    float move = axisOf(location) - axisOf(_lastLocation);
    float next = offset() + move;
    // For an area of 1000 in a window of 800, offsets from -300 to 100 are accepted. A refused
    // move clears the history, so releasing there starts no glide.
    if (next > kOverPull || next < windowAlongAxis() - getMaxBorder() - kOverPull) {
        std::fill(std::begin(_moves), std::end(_moves), 0.0f);
    } else {
        setOffset(next);
        _moves[2] = _moves[1];
        _moves[1] = _moves[0];
        _moves[0] = move;
    }
    _lastLocation = location;
}

void UtilScrollView::onTouchEnded(engine::Touch*) {
    // Dividing by three even after fewer moves softens a short flick: a single move of 30 gives
    // speed 10.
    _speed = (_moves[0] + _moves[1] + _moves[2]) / 3.0f;
    float width = engine::Director::getInstance()->getWinSize().width;
    // Positive speed heads for the near end, negative for the far end; each branch limits only the
    // speed towards its own end.
    if (offset() > -2.0f * width) {
        _speed = std::min(_speed, kMaxReleaseSpeed);
    } else if (offset() < 2.0f * width - getMaxBorder()) {
        _speed = std::max(_speed, -kMaxReleaseSpeed);
    }
    glideStep();
}

void UtilScrollView::settle() {
    _speed = 0.0f;
    if (offset() > 0.0f) {
        runAction(
            engine::ActionEase::backOut(engine::MoveTo::create(kSettleDuration, positionAt(0))));
    } else if (offset() < farEnd()) {
        runAction(engine::MoveTo::create(kSettleDuration, positionAt(farEnd())));
    }
}

void UtilScrollView::glideStep() {
    // The cast truncates, so the glide ends once the speed lies strictly between -1 and 1.
    if (int(_speed) == 0) {
        settle();
        return;
    }
    // Past an end and still heading out: brake harder.
    if ((_speed > 0 && offset() > 0) || (_speed < 0 && offset() < farEnd())) {
        _speed /= 2.0f;
    }
    // Speed 10 becomes 9.7, then 9.603. At least 0.5 is left even after halving, so taking off 0.3
    // can't reverse the direction.
    _speed += _speed > 0 ? -0.3f : 0.3f;
    _speed *= 0.99f;
    setOffset(offset() + _speed);
    // The "glide" key is what lets onScrollWheel cancel the pending step.
    scheduleOnce([this](float) { glideStep(); }, kGlideInterval, "glide");
}
