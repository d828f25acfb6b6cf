/*
 * Collects a set of grids and sets them off in one go. A subclass fills the list in
 * analizeGroupGrids with the add helpers, then detonateGrids posts an event for each grid. The
 * helpers tolerate an absent battle by adding nothing.
 */
#include "game/battle/model/GridGroup.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/BattleSpeacialFruitsConvertToIrregularGroupEvent.h"
#include "game/battle/model/Grid.h"
#include "game/core/EventCenter.h"

#include <algorithm>

GridGroup::GridGroup(int keyId, Grid* centerGrid, Grid* anotherGrid)
    : _keyId(keyId), _centerGrid(centerGrid), _anotherGrid(anotherGrid) {}

GridGroup::~GridGroup() = default;

Battle* GridGroup::getBoard() const {
    return _centerGrid ? _centerGrid->getBattle() : Battle::getInstance();
}

void GridGroup::addGridAt(int x, int y) {
    Battle* battle = getBoard();
    if (Grid* grid = battle ? battle->getGridAt(x, y) : nullptr) {
        _grids.emplace_back(grid);
    }
}

void GridGroup::addGridOnce(Grid* grid) {
    if (std::find(_grids.begin(), _grids.end(), grid) == _grids.end()) {
        _grids.emplace_back(grid);
    }
}

void GridGroup::addEveryGrid(bool (*accept)(const Grid* grid, const GridGroup* group)) {
    Battle* battle = getBoard();
    if (!battle) {
        return;
    }
    for (int key : battle->getGridKeys()) {
        Grid* grid = battle->getGridByKey(key);
        if (accept(grid, this)) {
            _grids.emplace_back(grid);
        }
    }
}

void GridGroup::detonateGrids() {
    RefPtr<GridGroup> keepAlive(this);
    analizeGroupGrids();
    // Handlers run while the loop is under way; the copy keeps the grids alive and the walk
    // independent of changes to the member list.
    const GridList grids = _grids;
    for (const RefPtr<Grid>& grid : grids) {
        // In a swap, the two swapped grids get no detonation here; the conversion event after the
        // loop deals with them. Without another grid, a listed centre is detonated like the rest.
        if (_anotherGrid && (grid.get() == _centerGrid || grid.get() == _anotherGrid)) {
            continue;
        }
        Event_NS::EventCenter::post<BattleGridDetonatedEvent>(grid.get(), this);
    }
    if (_anotherGrid) {
        postIrregularConvertion(_anotherGrid);
    }
}

void GridGroup::postIrregularConvertion(Grid* another) {
    BattleSpeacialFruitsConvertToIrregularGroupEvent::create(_centerGrid, another, this)->happen();
}
