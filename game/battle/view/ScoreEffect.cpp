#include "game/battle/view/ScoreEffect.h"

#include "game/battle/view/BattleUILayer.h"

#include <algorithm>

using engine::Particle;
using engine::Vec2;

void ScoreEffect::onEnter() {
    _timer = 0.0f;
    _accelerations.clear();
    _riseTime = getRadialAccel() < 0 ? -getSpeed() / getRadialAccel() : 0.0f;
    ParticleSystem::onEnter();
}

void ScoreEffect::onExit() {
    ParticleSystem::onExit();
    _scoreBar = nullptr;
    _timer = 0.0f;
    _accelerations.clear();
}

Vec2 ScoreEffect::localOf(const Particle& particle) const {
    return particle.pos + particle.startPos - currentOrigin();
}

void ScoreEffect::forgetDying(float delta, std::vector<Motion>& before) {
    // The engine's update drops the stars whose life ends this frame; their flight data goes
    // with them so that the list stays in step with the particles.
    std::vector<Particle>& particles = getParticles();
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        if (particles[i].timeToLive - delta <= 0) {
            continue;
        }
        before.push_back({particles[i].pos, particles[i].dir});
        if (i < _accelerations.size()) {
            _accelerations[kept] = _accelerations[i];
        }
        ++kept;
    }
    _accelerations.resize(std::min(_accelerations.size(), kept));
}

void ScoreEffect::update(float delta) {
    const bool flying = _timer + delta > _riseTime + kHoldTime;
    std::vector<Motion> before;
    if (flying) {
        forgetDying(delta, before);
    }
    // A finished burst may leave its parent in the engine's update, with its last reference.
    engine::RefPtr<ScoreEffect> keep(this);
    ParticleSystem::update(delta);
    _timer += delta;
    if (getEmitterMode() != Mode::GRAVITY || _timer <= _riseTime) {
        return;
    }
    if (_timer <= _riseTime + kHoldTime) {
        hold();
        return;
    }
    if (_scoreBar) {
        fly(delta, before, convertToNodeSpace(_scoreBar->getScoreBarProgressPosition()));
    }
}

void ScoreEffect::hold() {
    std::vector<Particle>& particles = getParticles();
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.radialAccel = 0.0f;
        p.timeToLive = kHoldTime + kFlightTime + static_cast<float>(i) * kStagger;
        p.color = {1, 1, 1, 1};
        p.deltaColor = {0, 0, 0, 0};
        p.deltaSize = 0.0f;
        p.deltaRotation = 0.0f;
    }
    setGravity(Vec2(getGravity().x, kHoldGravity));
}

void ScoreEffect::fly(float delta, const std::vector<Motion>& before, const Vec2& target) {
    setGravity(Vec2(0, 0));
    std::vector<Particle>& particles = getParticles();
    const int count = static_cast<int>(particles.size());
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        if (i < _accelerations.size() && i < before.size()) {
            // The engine's own move is replaced by the star's path.
            p.dir = before[i].dir + _accelerations[i] * delta;
            p.pos = before[i].pos + p.dir * delta;
        } else if (i >= _accelerations.size()) {
            const float t = flightTimeOf(static_cast<int>(i), count);
            const Vec2 offset = target - localOf(p) - p.dir * t;
            _accelerations.push_back(offset * (2.0f / (t * t)));
            // A star lives until it has arrived, however short the hold left its life.
            p.timeToLive = std::max(p.timeToLive, t + delta);
        }
        if (localOf(p).y >= target.y - kArrivalMargin) {
            particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
            _accelerations.erase(_accelerations.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}
