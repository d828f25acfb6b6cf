/*
 * Turns a node by a signed angle added to the rotation read at the start. The angle is not
 * wrapped, so a delta of 720 makes two full turns.
 */
#include "engine/action/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RotateBy> RotateBy::create(float duration, float deltaAngle) {
    return makeAutoreleased<RotateBy>(duration, deltaAngle);
}

RotateBy::RotateBy(float duration, float deltaAngle) : _delta(deltaAngle) {
    initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float progress) {
    if (_target) {
        _target->setRotation(_start + _delta * progress);
    }
}

} // namespace engine
