/*
 * Turns factors into absolute end scales, then leaves the blending to ScaleTo.
 */
#include "engine/action/ScaleBy.h"

namespace engine {

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) {
    return makeAutoreleased<ScaleBy>(duration, factor, factor);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return makeAutoreleased<ScaleBy>(duration, factorX, factorY);
}

ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ScaleTo(duration, 1, 1), _factorX(factorX), _factorY(factorY) {}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the constructor's 1, 1 once the starting scale is known: a scale of 2 with factor
    // 1.5 ends at 3.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

} // namespace engine
