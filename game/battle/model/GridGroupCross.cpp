/*
 * Forms a cross by merging the grids of a vertical and a horizontal line group. The two lines only
 * supply their lists; the events are raised by the cross itself.
 */
#include "game/battle/model/GridGroupCross.h"

#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroupLineH.h"
#include "game/battle/model/GridGroupLineV.h"

GridGroupCross::GridGroupCross(Grid* centerGrid, Grid* anotherGrid, int width)
    : GridGroup(5200 + width, centerGrid, anotherGrid), _width(width),
      _lineV(engine::makeRef<GridGroupLineV>(centerGrid, nullptr, width)),
      _lineH(engine::makeRef<GridGroupLineH>(centerGrid, nullptr, width)) {}

GridGroupCross::~GridGroupCross() = default;

RefPtr<GridGroupCross> GridGroupCross::create(Grid* centerGrid, Grid* anotherGrid, int width) {
    return engine::makeAutoreleased<GridGroupCross>(centerGrid, anotherGrid, width);
}

GridGroupLineV* GridGroupCross::getLineV() const {
    return _lineV.get();
}

GridGroupLineH* GridGroupCross::getLineH() const {
    return _lineH.get();
}

void GridGroupCross::analizeGroupGrids() {
    _lineV->analizeGroupGrids();
    // Assignment replaces the previous list, so no clear is needed.
    _grids = _lineV->getGrids();
    _lineH->analizeGroupGrids();
    for (const RefPtr<Grid>& grid : _lineH->getGrids()) {
        // The lines overlap around the centre, in 9 positions at width 3; adding those twice would
        // detonate them twice.
        addGridOnce(grid);
    }
}
