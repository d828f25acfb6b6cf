#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class BattleScene;
class Grid;

// Sparks flying from `start` (scene-layer point) to the grid that turns special; the battle
// process waits for the flight.
class FruitConvertionEffect : public engine::Ref {
public:
    static constexpr float kFlightTime = 0.6f;
    static constexpr float kEmissionTime = 1.0f;
    FruitConvertionEffect(Grid* target, const engine::Vec2& start);
    void play(BattleScene& scene);

private:
    engine::RefPtr<Grid> _target;
    engine::Vec2 _start;
};

// A bonus flying to the HUD, drawing a trail, with a burst where it lands; not waited for.
class PlusTimeEffect : public engine::Ref {
public:
    static constexpr float kFlightTime = 0.7f;
    static constexpr float kEaseRate = 3.0f;
    static constexpr float kEmissionTime = 1.0f;
    PlusTimeEffect(const engine::Vec2& start, const engine::Vec2& end);
    void play(BattleScene& scene);

private:
    engine::Vec2 _start;
    engine::Vec2 _end;
};
