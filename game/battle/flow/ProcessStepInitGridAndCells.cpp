/*
 * Builds the board once at the start of the battle: it walks the map size, asks the host for what
 * belongs at each position, and then passes on to the next step.
 */
#include "game/battle/flow/ProcessStepInitGridAndCells.h"

#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/MoveableCell.h"

engine::RefPtr<ProcessStepInitGridAndCells>
ProcessStepInitGridAndCells::create(ProcessBattle* process) {
    return engine::makeAutoreleased<ProcessStepInitGridAndCells>(process);
}

ProcessStepInitGridAndCells::ProcessStepInitGridAndCells(ProcessBattle* process)
    : ProcessStepNormal(process), _battleProcess(process) {}

void ProcessStepInitGridAndCells::excute() {
    Battle* battle = _battleProcess->getBattle();
    BattleHost* rules = _battleProcess->getHost();
    const int width = static_cast<int>(battle->_mapSize.width);
    const int height = static_cast<int>(battle->_mapSize.height);
    // Column by column: the one board walk with x outer.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const Vec2 position(static_cast<float>(x), static_cast<float>(y));
            RefPtr<Grid> grid = rules->getGrid(position);
            // The host may have no grid for a position; such a hole gets no gate, blocks or cell.
            if (!grid) {
                continue;
            }
            battle->insertGrid(grid);
            // The results are not used here; the calls are made for what the host does with the
            // grid.
            rules->getGate(grid);
            rules->getBlocks(grid);
            // Asked only after the gate and the blocks have been requested; a grid that refuses a
            // cell starts without one.
            if (grid->getCellSettableAndReserable()) {
                grid->setCell(rules->getInitalMoveCell(position));
            }
        }
    }
    stepOver();
}
