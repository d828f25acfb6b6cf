#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// One live particle of a ParticleSystem. Positions are relative to where it was emitted
// (`startPos`, whose space depends on the system's position type). Subclasses of the system
// may change any field in their per-frame update.
struct Particle {
    Vec2 pos;
    Vec2 startPos;
    Color4F color;
    Color4F deltaColor; // Per second.
    float size = 0.0f;
    float deltaSize = 0.0f;
    float rotation = 0.0f; // Clockwise degrees.
    float deltaRotation = 0.0f;
    float timeToLive = 0.0f;
    // Gravity mode.
    Vec2 dir; // Velocity, units per second.
    float radialAccel = 0.0f;
    float tangentialAccel = 0.0f;
    // Radius mode.
    float angle = 0.0f;            // Radians.
    float degreesPerSecond = 0.0f; // Radians per second, despite the name kept from the format.
    float radius = 0.0f;
    float deltaRadius = 0.0f;
};

} // namespace engine
