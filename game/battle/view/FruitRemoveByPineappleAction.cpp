/*
 * Moves a node in polar coordinates around a fixed centre. Starting the action turns the node's
 * position into a radius and an angle, and each update advances both by the time passed since the
 * previous one.
 */
#include "game/battle/view/FruitRemoveByPineappleAction.h"

#include "engine/scene/Node.h"

#include <cmath>

engine::RefPtr<FruitRemoveByPineappleAction>
FruitRemoveByPineappleAction::create(const engine::Vec2& centre, float duration,
                                     float angularSpeed) {
    return engine::makeAutoreleased<FruitRemoveByPineappleAction>(centre, duration, angularSpeed);
}

FruitRemoveByPineappleAction::FruitRemoveByPineappleAction(const engine::Vec2& centre,
                                                           float duration, float angularSpeed)
    : _centre(centre), _angularSpeed(angularSpeed) {
    initWithDuration(duration);
}

void FruitRemoveByPineappleAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    const engine::Vec2 p = target->getPosition();
    _radius = std::hypot(p.x - _centre.x, p.y - _centre.y);
    _angle = std::atan2(p.y - _centre.y, p.x - _centre.x);
    // A distance of 200 over 2 seconds shrinks by 100 a second; a zero duration gives speed 0
    // instead of a division by zero.
    _radialSpeed = getDuration() > 0 ? _radius / getDuration() : 0.0f;
    _previousTime = 0.0f;
}

void FruitRemoveByPineappleAction::update(float progress) {
    // Working from time differences lets an easing feed uneven progress: the steps still add up to
    // the full radius at progress 1.
    const float t = progress * getDuration();
    const float dt = t - _previousTime;
    _previousTime = t;
    _radius -= _radialSpeed * dt;
    _angle += _angularSpeed * dt;
    if (_target) {
        _target->setPosition(_centre.x + _radius * std::cos(_angle),
                             _centre.y + _radius * std::sin(_angle));
    }
}
