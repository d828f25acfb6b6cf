#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

// A fruit sucked into a multi-colour detonation: it spirals into the centre, its radius
// shrinking evenly while it turns, and reaches the centre at the end of the duration.
class FruitRemoveByPineappleAction : public engine::ActionInterval {
public:
    static engine::RefPtr<FruitRemoveByPineappleAction> create(const engine::Vec2& centre,
                                                               float duration, float angularSpeed);
    FruitRemoveByPineappleAction(const engine::Vec2& centre, float duration, float angularSpeed);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

private:
    engine::Vec2 _centre;
    float _angularSpeed;
    float _radius = 0.0f;
    float _angle = 0.0f;
    float _radialSpeed = 0.0f;
    float _previousTime = 0.0f;
};
