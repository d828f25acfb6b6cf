#pragma once

#include "engine/action/Action.h"

namespace engine {

// Turns the target by an angle (clockwise degrees).
class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float duration, float deltaAngle);
    RotateBy(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float _delta;
    float _start = 0;
};

} // namespace engine
