/*
 * Collects full columns centred on the centre grid's column, skipping places without a grid.
 * Without a centre the list stays empty.
 */
#include "game/battle/model/GridGroupLineV.h"

#include "game/battle/model/Grid.h"

GridGroupLineV::GridGroupLineV(Grid* centerGrid, Grid* anotherGrid, int width)
    : GridGroup(5100 + width, centerGrid, anotherGrid), _width(width) {}

GridGroupLineV::~GridGroupLineV() = default;

RefPtr<GridGroupLineV> GridGroupLineV::create(Grid* centerGrid, Grid* anotherGrid, int width) {
    return engine::makeAutoreleased<GridGroupLineV>(centerGrid, anotherGrid, width);
}

void GridGroupLineV::analizeGroupGrids() {
    _grids.clear();
    if (!getCenterGrid()) {
        return;
    }
    const int cx = static_cast<int>(getCenterGrid()->getPosition().x);
    // Integer division makes width 1 cover just the centre column; width 3 at column 4 covers
    // columns 3 to 5.
    for (int x = cx - _width / 2; x <= cx + _width / 2; ++x) {
        for (int y = 0; y < BoardSize::kRows; ++y) {
            addGridAt(x, y);
        }
    }
}
