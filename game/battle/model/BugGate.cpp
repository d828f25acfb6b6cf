/*
 * Once its grid has been reset, posts the expelling of the cell there if it is a bug; an empty
 * grid or any other cell is left alone.
 */
#include "game/battle/model/BugGate.h"

#include "game/battle/model/BattleBugExpeledEvent.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/Grid.h"

BugGate::BugGate(Grid* grid) : Gate(grid) {}

BugGate::~BugGate() = default;

void BugGate::handleAfterGridReset() {
    MoveableCell* cell = getGrid() ? getGrid()->getCell() : nullptr;
    if (cell && cell->isBug()) {
        BattleBugExpeledEvent::create(static_cast<Bug*>(cell))->happen();
    }
}
