/*
 * An empty grid that accepts refills takes its next cell from the battle host, posts it in an
 * event together with itself, and then reports the refill as done.
 */
#include "game/battle/model/GridNewCellGenerator.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleGenerateNewCellEvent.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/MoveableCell.h"
#include "game/core/EventCenter.h"

GridNewCellGenerator::GridNewCellGenerator(const Vec2& position) : Grid(position) {}

GridNewCellGenerator::~GridNewCellGenerator() = default;

void GridNewCellGenerator::doReset(bool) {
    if (!getCellSettableAndReserable() || getCell()) {
        return;
    }
    // Holds a reference across the post, so this grid still exists for the call after it.
    RefPtr<Grid> keepAlive(this);
    RefPtr<MoveableCell> cell =
        getBattle() ? getBattle()->getHost().getNextRefreshMovecell() : nullptr;
    Event_NS::EventCenter::post<BattleGenerateNewCellEvent>(cell.get(), this);
    handlePreGridsResetOver();
}
