#pragma once

#include "engine/base/Geometry.h"

// Where the board's grids sit in the cell layer, for the cell and block views and the battle
// scene alike: grid (4, 4), the middle of the 9 x 9 board, at the layer's origin, x to the
// right and y upward as in the model, neighbours one pitch apart.
class BoardGeometry {
public:
    static float getGridWidth() { return 76.0f; }
    // The board's scale: 1 up to the design width of 720, then half-way towards the window's.
    static float getGridScale();
    static engine::Vec2 convertGridPositionToGLPosition(const engine::Vec2& position);
};
