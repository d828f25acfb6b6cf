/*
 * Reuses JumpBy's hops with an offset worked out at the start.
 */
#include "engine/action/JumpTo.h"

namespace engine {

RefPtr<JumpTo> JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}

JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : JumpBy(duration, Vec2(), height, jumps), _end(position) {}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which reads _start; a restart from elsewhere then still aims at
    // _end.
    _delta = _end - _start;
}

} // namespace engine
