/*
 * Blends a node's colour channel by channel, from the colour read at the start to a fixed end
 * colour.
 */
#include "engine/action/TintTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Goes through float so that a falling channel can have a negative difference, then clamps: 200 to
// 250 at progress 1.2 gives 260, held at 255.
uint8_t mix(uint8_t from, uint8_t to, float progress) {
    float value = float(from) + (float(to) - float(from)) * progress;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

RefPtr<TintTo> TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return makeAutoreleased<TintTo>(duration, Color3B{r, g, b});
}

TintTo::TintTo(float duration, const Color3B& color) : _end(color) {
    initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getColor();
}

void TintTo::update(float progress) {
    if (_target) {
        _target->setColor({mix(_start.r, _end.r, progress), mix(_start.g, _end.g, progress),
                           mix(_start.b, _end.b, progress)});
    }
}

} // namespace engine
