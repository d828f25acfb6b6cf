/*
 * Adds a vertical lift to a straight move, both measured from the position read at the start, so a
 * frame never builds on the one before.
 */
#include "engine/action/JumpBy.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RefPtr<JumpBy> JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}

JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : _delta(delta), _height(height), _jumps(jumps > 0 ? jumps : 1) {
    initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void JumpBy::update(float progress) {
    if (!_target) {
        return;
    }
    // Each hop is a parabola through 0 at its ends and `height` in its middle.
    float hop = std::fmod(progress * float(_jumps), 1.0f);
    // From the end on, the lift is exactly zero and the node rests on the straight path.
    if (progress >= 1.0f) {
        hop = 0.0f;
    }
    // With 2 jumps, progress 0.25 gives hop 0.5 and a lift of the full height.
    float lift = _height * 4.0f * hop * (1.0f - hop);
    _target->setPosition(_start + Vec2(_delta.x * progress, _delta.y * progress + lift));
}

} // namespace engine
