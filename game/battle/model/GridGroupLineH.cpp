/*
 * Collects full rows centred on the centre grid's row, skipping places without a grid. Without a
 * centre the list stays empty.
 */
#include "game/battle/model/GridGroupLineH.h"

#include "game/battle/model/Grid.h"

GridGroupLineH::GridGroupLineH(Grid* centerGrid, Grid* anotherGrid, int width)
    : GridGroup(5100 + width, centerGrid, anotherGrid), _width(width) {}

GridGroupLineH::~GridGroupLineH() = default;

RefPtr<GridGroupLineH> GridGroupLineH::create(Grid* centerGrid, Grid* anotherGrid, int width) {
    return engine::makeAutoreleased<GridGroupLineH>(centerGrid, anotherGrid, width);
}

void GridGroupLineH::analizeGroupGrids() {
    _grids.clear();
    if (!getCenterGrid()) {
        return;
    }
    const int cy = static_cast<int>(getCenterGrid()->getPosition().y);
    // Integer division makes width 1 cover just the centre row; width 3 at row 4 covers rows 3 to
    // 5.
    for (int y = cy - _width / 2; y <= cy + _width / 2; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            addGridAt(x, y);
        }
    }
}
