/*
 * Picks the shorter turn to a fixed angle, then lets RotateBy play it.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

namespace engine {

RefPtr<RotateTo> RotateTo::create(float duration, float angle) {
    return makeAutoreleased<RotateTo>(duration, angle);
}

RotateTo::RotateTo(float duration, float angle) : RotateBy(duration, 0), _end(angle) {}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // From 350 to 10 the difference is -340, which becomes a turn of +20.
    float diff = std::fmod(_end - _start, 360.0f);
    if (diff > 180.0f) {
        diff -= 360.0f;
    } else if (diff < -180.0f) {
        diff += 360.0f;
    }
    _delta = diff;
}

} // namespace engine
