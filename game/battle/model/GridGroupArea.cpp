/*
 * Builds a diamond of grids by walking rows and narrowing each one with its distance from the
 * centre row. Positions without a grid are skipped.
 */
#include "game/battle/model/GridGroupArea.h"

#include "game/battle/model/Grid.h"

#include <cstdlib>

GridGroupArea::GridGroupArea(Grid* centerGrid, Grid* anotherGrid, int radius)
    : GridGroup(5300 + radius, centerGrid, anotherGrid), _radius(radius) {}

GridGroupArea::~GridGroupArea() = default;

RefPtr<GridGroupArea> GridGroupArea::create(Grid* centerGrid, Grid* anotherGrid, int radius) {
    return engine::makeAutoreleased<GridGroupArea>(centerGrid, anotherGrid, radius);
}

void GridGroupArea::analizeGroupGrids() {
    _grids.clear();
    if (!getCenterGrid()) {
        return;
    }
    const int cx = static_cast<int>(getCenterGrid()->getPosition().x);
    const int cy = static_cast<int>(getCenterGrid()->getPosition().y);
    // Radius 3 gives reach 2, so the rows hold 1, 3, 5, 3 and 1 positions, 13 in all.
    const int reach = _radius - 1;
    for (int y = cy - reach; y <= cy + reach; ++y) {
        const int span = reach - std::abs(y - cy);
        for (int x = cx - span; x <= cx + span; ++x) {
            addGridAt(x, y);
        }
    }
}
