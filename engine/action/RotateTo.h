#pragma once

#include "engine/action/RotateBy.h"

namespace engine {

// Turns the target to an angle (clockwise degrees) the short way round.
class RotateTo : public RotateBy {
public:
    static RefPtr<RotateTo> create(float duration, float angle);
    RotateTo(float duration, float angle);

    void startWithTarget(Node* target) override;

private:
    float _end;
};

} // namespace engine
