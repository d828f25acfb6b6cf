/*
 * Fades a node in a straight line from the opacity it has at the start to a fixed end value.
 */
#include "engine/action/FadeTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

RefPtr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

FadeTo::FadeTo(float duration, uint8_t opacity) : _end(opacity) {
    initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (_target) {
        float value = float(_start) + (float(_end) - float(_start)) * progress;
        // Eased progress can pass 1: going 0 to 255, 1.1 gives about 280, which would wrap in a
        // uint8_t without the clamp.
        _target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
    }
}

} // namespace engine
