/*
 * Holds a start and an end scale per axis, for a blend that subclasses can redirect.
 */
#pragma once

#include "engine/action/Action.h"

namespace engine {

// Scales the target to the given factors.
class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // Absolute scales, not multiples of the start; ScaleBy sets them after the base has read the
    // start.
    float _endX, _endY;
    float _startX = 1, _startY = 1;
};

} // namespace engine
