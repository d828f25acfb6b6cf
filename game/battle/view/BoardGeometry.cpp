/*
 * Maps grid positions to cell-layer points and derives the board's scale from the window's width.
 */
#include "game/battle/view/BoardGeometry.h"

#include "engine/base/Director.h"

float BoardGeometry::getGridScale() {
    const float design = 720.0f;
    const float width = engine::Director::getInstance()->getWinSize().width;
    // A 1080 wide window gives (1.5 + 1) * 0.5 = 1.25.
    return design < width ? (width / design + 1.0f) * 0.5f : 1.0f;
}

engine::Vec2 BoardGeometry::convertGridPositionToGLPosition(const engine::Vec2& p) {
    return engine::Vec2((p.x - 4) * getGridWidth(), (p.y - 4) * getGridWidth());
}
