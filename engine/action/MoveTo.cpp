/*
 * Turns a fixed destination into the offset that MoveBy plays.
 */
#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<MoveTo> MoveTo::create(float duration, const Vec2& position) {
    return makeAutoreleased<MoveTo>(duration, position);
}

MoveTo::MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), _end(position) {}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The base call has just refreshed _start, so a rerun gets a new offset.
    _delta = _end - _start;
}

} // namespace engine
