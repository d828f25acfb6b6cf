/*
 * Counts the time since the burst entered the stage and, once past the stop time, replaces the
 * outward deceleration with a downward pull.
 */
#include "game/battle/view/FruitJuiceEffect.h"

void FruitJuiceEffect::onEnter() {
    _timer = 0.0f;
    ParticleSystem::onEnter();
}

void FruitJuiceEffect::onExit() {
    ParticleSystem::onExit();
    _timer = 0.0f;
}

// Speed 300 with radial acceleration -600 gives 0.5 seconds.
float FruitJuiceEffect::getStopTime() const {
    return getRadialAccel() < 0 ? -getSpeed() / getRadialAccel() : -1.0f;
}

void FruitJuiceEffect::update(float delta) {
    // A finished burst may leave its parent in the engine's update, with its last reference.
    engine::RefPtr<FruitJuiceEffect> keep(this);
    ParticleSystem::update(delta);
    _timer += delta;
    const float stop = getStopTime();
    if (getEmitterMode() != Mode::GRAVITY || stop < 0 || _timer <= stop) {
        return;
    }
    // Repeated on each later update, so drops emitted after the stop lose their deceleration too.
    for (engine::Particle& particle : getParticles()) {
        particle.radialAccel = 0.0f;
    }
    setGravity(engine::Vec2(getGravity().x, kFallGravity));
}
