#pragma once

#include "engine/action/ScaleTo.h"

namespace engine {

// Multiplies the target's scale by the given factors.
class ScaleBy : public ScaleTo {
public:
    static RefPtr<ScaleBy> create(float duration, float factor);
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;

private:
    float _factorX, _factorY;
};

} // namespace engine
