#pragma once

#include "game/battle/model/BattleModelTypes.h"

class SwapProbe;

// The whole-board walks that the battle's steps run over the model: settling the board after
// removals, looking for chain reactions after a refill, and looking for a possible move.
class BoardScan {
public:
    // A board that never settles (a generator whose level makes no cells) stops after this
    // many passes.
    static constexpr int kMaxSettlePasses = 100;

    // Passes of refills over every grid that can hold a cell (the first one restarting every
    // grid's sources) until the board is settled. False (and a log line) when it never is.
    static bool settle(Battle& battle);
    // No generator without a cell and no empty normal grid that still has a source.
    static bool isSettled(const Battle& battle);

    // The removable groups of the whole board, each line met at its first cell (+x and +y).
    static void collectRemovableGroups(const Battle& battle, FruitGroupList& out);

    // Tries every swap of two neighbouring moveable cells, board order; on the first that
    // makes a combination or a removable group, fills `hint` with its fruits and answers true.
    static bool findMove(const Battle& battle, FruitList& hint);

    // Swaps two grids' cells in the model only (no event), as trial swaps do.
    static void swapCells(Grid* grid1, Grid* grid2);

private:
    static bool tryMove(const Battle& battle, const SwapProbe& probe, Grid* grid, Grid* neighbour,
                        FruitList& hint);
};
