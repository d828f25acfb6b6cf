#pragma once

#include "engine/anim/ParticleSystem.h"

#include <vector>

class BattleUILayer;

// The stars of a score pop: they burst upward and slow down (rise), stand and turn white
// (hold), then each flies on a path of constant acceleration that ends on the HUD's score
// bar it was handed, where it dies. The later a star was emitted, the sooner it arrives.
// Without a bar the stars stand and die out.
class ScoreEffect : public engine::ParticleSystem {
public:
    static constexpr float kHoldTime = 0.3f;
    static constexpr float kFlightTime = 1.0f;
    static constexpr float kStagger = 0.1f;
    static constexpr float kHoldGravity = -1000.0f;
    // A star dies this far below the bar's centre.
    static constexpr float kArrivalMargin = 25.0f;

    void update(float delta) override;
    void onEnter() override;
    void onExit() override;
    // The HUD whose score bar the stars fly to (not owned; the stars leave the stage no later
    // than it, and forget it then). Null: they fly nowhere.
    void setScoreBar(const BattleUILayer* bar) { _scoreBar = bar; }

    float getTimer() const { return _timer; }
    float getRiseTime() const { return _riseTime; }
    // Flight time of the star at index i of n when the flight begins.
    static float flightTimeOf(int index, int count) {
        return kFlightTime + static_cast<float>(count - index) * kStagger;
    }

private:
    struct Motion {
        engine::Vec2 pos;
        engine::Vec2 dir;
    };
    void hold();
    void fly(float delta, const std::vector<Motion>& before, const engine::Vec2& target);
    void forgetDying(float delta, std::vector<Motion>& before);
    engine::Vec2 localOf(const engine::Particle& particle) const;

    const BattleUILayer* _scoreBar = nullptr;
    float _timer = 0.0f;
    float _riseTime = 0.0f;
    // One per star in flight, in the order of the particles.
    std::vector<engine::Vec2> _accelerations;
};
