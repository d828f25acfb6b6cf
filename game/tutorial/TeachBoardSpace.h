#pragma once

#include "engine/base/Geometry.h"

// What the lessons need from the battle scene: where a grid lies on the screen and how much the
// board is scaled. The battle scene (the running scene's child with tag 1) implements it.
class TeachBoardSpace {
public:
    static constexpr int kBattleSceneTag = 1;

    virtual ~TeachBoardSpace() = default;
    // The grid's centre in world coordinates.
    virtual engine::Vec2 convertGridPositionToWorld(const engine::Vec2& grid) const = 0;
    virtual float getGridScale() const = 0;

    // The running scene's battle scene, or null when none is shown.
    static TeachBoardSpace* find();
};
