/*
 * Fills its own empty grid at once: the cell comes from the battle seam, an event brings it in,
 * and only then is the reset reported as over.
 */
#include "game/battle/model/GridNewCellGenerator.h"

#include "game/battle/flow/BattleGenerateNewCellEvent.h"
#include "game/battle/model/BattleSeams.h"
#include "game/battle/model/MoveableCell.h"

GridNewCellGenerator::GridNewCellGenerator(const Vec2& position) : Grid(position) {}

GridNewCellGenerator::~GridNewCellGenerator() = default;

void GridNewCellGenerator::doReset(bool) {
    if (!getCellSettableAndReserable() || getCell()) {
        return;
    }
    // Holds this grid through the event, since handlePreGridsResetOver still runs on it
    // afterwards.
    RefPtr<Grid> keepAlive(this);
    RefPtr<MoveableCell> cell = BattleSeams::nextRefreshMovecell();
    BattleGenerateNewCellEvent::create(cell, this)->happen();
    handlePreGridsResetOver();
}
