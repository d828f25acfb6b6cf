/*
 * Slides a node along a straight line from its position at the start. Positions are set outright
 * from _start, so changes made by others during the move are overwritten.
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<MoveBy> MoveBy::create(float duration, const Vec2& delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}

MoveBy::MoveBy(float duration, const Vec2& delta) : _delta(delta) {
    initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveBy::update(float progress) {
    if (_target) {
        _target->setPosition(_start + _delta * progress);
    }
}

} // namespace engine
