/*
 * Runs the walks over the whole board: refilling it until nothing more can arrive, gathering the
 * groups to remove, and searching for a possible move. The last two ask a SwapProbe first and
 * start the costly group analysis only where it sees a chance. Trial swaps change the real model,
 * so each is undone before its result is used.
 */
#include "game/battle/model/BoardScan.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/SwapProbe.h"

bool BoardScan::settle(Battle& battle) {
    RefPtr<Battle> keepAlive(&battle);
    // The test follows each pass, so even a board that is already settled gets one pass. A grid
    // that loses its cell after its turn has to wait for the next pass.
    for (int pass = 0; pass < kMaxSettlePasses; ++pass) {
        for (int key : battle.getGridKeys()) {
            Grid* grid = battle.getGridByKey(key);
            if (grid->getCellSettableAndReserable()) {
                grid->reset(pass == 0);
            }
        }
        if (isSettled(battle)) {
            return true;
        }
    }
    ORCHARD_LOGE("Battle", "board not settled after %d passes", kMaxSettlePasses);
    return false;
}

bool BoardScan::isSettled(const Battle& battle) {
    for (int key : battle.getGridKeys()) {
        // The cell first: most grids hold one, and the blocks need not be asked then.
        Grid* grid = battle.getGridByKey(key);
        // settle() does not refill a grid whose block refuses cells, so such a grid must count as
        // settled even when empty; otherwise all 100 passes would be used up.
        if (grid->getCell() || !grid->getCellSettableAndReserable()) {
            continue;
        }
        // An empty grid that is no generator and has no sub grid has nothing to wait for and may
        // stay empty.
        if (grid->getIsCellGenerator() || grid->getSubGrid()) {
            return false;
        }
    }
    return true;
}

void BoardScan::collectRemovableGroups(const Battle& battle, FruitGroupList& out) {
    // Two directions are enough because a line is taken up at its first cell: one over x = 2 to 4
    // is followed to the right from x = 2.
    static const std::vector<int> kForward = {Battle::kRight, Battle::kUp};
    FruitGroupList groups;
    // Only grids that start a line, in a patch with three in a row, have anything to add to
    // the removable groups.
    SwapProbe probe(battle);
    probe.markPatchesWithLines();
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            Grid* grid = battle.getGridAt(x, y);
            if (grid && probe.inPatchWithLine(x, y) &&
                (probe.startsLine(x, y, 1, 0) || probe.startsLine(x, y, 0, 1))) {
                battle.analizeFruitGroup(groups, grid, kForward, BoardSize::kColumns);
            }
        }
    }
    // Judged after the walk is over, as a group may still grow while later grids are analysed.
    for (const RefPtr<FruitGroup>& group : groups) {
        if (group->checkRemovable()) {
            out.push_back(group);
        }
    }
}

// Both cells are held here because the first setCell() replaces the cell of grid1, which could
// then no longer be fetched from it. A second call with the same grids restores the board.
void BoardScan::swapCells(Grid* grid1, Grid* grid2) {
    RefPtr<MoveableCell> cell1(grid1->getCell());
    RefPtr<MoveableCell> cell2(grid2->getCell());
    grid1->setCell(cell2);
    grid2->setCell(cell1);
}

// Looks for a line only through `grid`, not through `neighbour`. findMove() comes to each pair
// from both sides, so a line at the other end is found when the roles are reversed.
bool BoardScan::tryMove(const Battle& battle, const SwapProbe& probe, Grid* grid, Grid* neighbour,
                        FruitList& hint) {
    // Most trial swaps make nothing: the probe tells them without the swap or the groups.
    const bool makesLine = probe.makesLineThrough(grid, neighbour, grid, BoardSize::kColumns);
    if (!makesLine && !probe.mayCombine(grid, neighbour)) {
        return false;
    }
    FruitGroupList groups;
    swapCells(grid, neighbour);
    RefPtr<GridGroup> irregular = battle.analizeIrregularFruitGroup(grid, neighbour);
    if (!irregular && makesLine) {
        battle.analizeFruitGroup(groups, grid, Battle::kAllDirections, BoardSize::kColumns);
    }
    // The cells go back before any answer is given, on every path. The hint for a combination
    // therefore reads the two fruits from the grids where the player sees them.
    swapCells(grid, neighbour);
    if (irregular) {
        if (Fruit* fruit = grid->getFruit()) {
            hint.emplace_back(fruit);
            hint.emplace_back(neighbour->getFruit());
        }
        return true;
    }
    for (const RefPtr<FruitGroup>& group : groups) {
        if (group->checkRemovable()) {
            group->getRemoveableFruits(hint);
            return true;
        }
    }
    return false;
}

bool BoardScan::findMove(const Battle& battle, FruitList& hint) {
    hint.clear();
    // One probe serves all the trials, which works because tryMove() leaves the board as it found
    // it.
    const SwapProbe probe(battle);
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            Grid* grid = battle.getGridAt(x, y);
            if (!grid || !grid->getCell() || !grid->getCellMoveable()) {
                continue;
            }
            for (const Vec2& direction : Grid::gridPosAtDirections) {
                Grid* neighbour = battle.getGridAt(x + static_cast<int>(direction.x),
                                                   y + static_cast<int>(direction.y));
                if (neighbour && neighbour->getCell() && neighbour->getCellMoveable() &&
                    tryMove(battle, probe, grid, neighbour, hint)) {
                    return true;
                }
            }
        }
    }
    return false;
}
