/*
 * Blends a node's two scale axes in a straight line from the values read at the start to the end
 * values.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return makeAutoreleased<ScaleTo>(duration, scale, scale);
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY) : _endX(scaleX), _endY(scaleY) {
    initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (_target) {
        // Progress is not clamped, so an overshooting ease passes the end scale: from 1 to 2,
        // progress 1.1 gives 2.1.
        _target->setScale(_startX + (_endX - _startX) * progress,
                          _startY + (_endY - _startY) * progress);
    }
}

} // namespace engine
