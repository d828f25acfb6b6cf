#pragma once

#include "engine/anim/ParticleSystem.h"

// The juice of a removed fruit: the drops burst outward and slow down; at the moment the
// radial deceleration would have stopped a drop launched at the emitter's speed, the
// deceleration ends and the drops fall.
class FruitJuiceEffect : public engine::ParticleSystem {
public:
    static constexpr float kFallGravity = -1000.0f;

    void update(float delta) override;
    void onEnter() override;
    void onExit() override;
    // Seconds on the stage (0 while off it).
    float getTimer() const { return _timer; }
    // When the drops start to fall, or a negative value when they never stop.
    float getStopTime() const;

private:
    float _timer = 0.0f;
};
