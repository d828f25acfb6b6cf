/*
 * Gathers the whole board by handing the base class a filter that accepts every grid it is asked
 * about.
 */
#include "game/battle/model/GridGroupWholeWorld.h"

GridGroupWholeWorld::GridGroupWholeWorld(Grid* centerGrid, Grid* anotherGrid)
    : GridGroup(kKeyId, centerGrid, anotherGrid) {}

GridGroupWholeWorld::~GridGroupWholeWorld() = default;

RefPtr<GridGroupWholeWorld> GridGroupWholeWorld::create(Grid* centerGrid, Grid* anotherGrid) {
    return engine::makeAutoreleased<GridGroupWholeWorld>(centerGrid, anotherGrid);
}

void GridGroupWholeWorld::analizeGroupGrids() {
    // Starts from an empty list, so a repeated analysis does not build on the last one.
    _grids.clear();
    addEveryGrid([](const Grid*, const GridGroup*) { return true; });
}
