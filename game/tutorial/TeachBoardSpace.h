#pragma once

#include "engine/base/Geometry.h"

// What the lessons need from the battle scene: where a grid lies on the screen and how much the
// board is scaled. The screens implement it; the composition root hands it to the tutorial's
// manager (TeachManager::init).
class TeachBoardSpace {
public:
    virtual ~TeachBoardSpace() = default;
    // The grid's centre in world coordinates.
    virtual engine::Vec2 convertGridPositionToWorld(const engine::Vec2& grid) const = 0;
    virtual float getGridScale() const = 0;
    // Whether a battle scene is on the stage to answer.
    virtual bool isShown() const { return true; }
};
