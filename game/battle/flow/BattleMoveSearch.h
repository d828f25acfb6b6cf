#pragma once

#include "game/battle/model/BattleModelTypes.h"

#include <vector>

class SwapProbe;

// Every swap of two neighbouring movable cells that the battle would count as a move (a
// special-fruit combination or a removable group at either grid), in board order, with the
// score its first removal would make. Bots and tools choose among these.
class BattleMoveSearch {
public:
    struct Move {
        Grid* grid1 = nullptr;
        Grid* grid2 = nullptr;
        // The score of the groups the swap removes at once (a combination counts 1000).
        int score = 0;
    };

    static std::vector<Move> findMoves(const Battle& battle);

    // The score of swapping the two grids' cells by the full group analysis, the swap undone
    // after (`groups` is scratch storage). findMoves scores a swap of two colours with no
    // special fruit from the runs it makes instead, which must come to the same.
    static int analysedScore(const Battle& battle, Grid* grid1, Grid* grid2,
                             FruitGroupList& groups);

private:
    // Two neighbouring grids and their indices in the probe, known to the search's walk.
    struct Pair {
        Grid* grid1;
        Grid* grid2;
        int index1;
        int index2;
    };
    // `groups` is scratch storage, reused from swap to swap.
    static bool evaluate(const Battle& battle, const SwapProbe& probe, const Pair& pair,
                         FruitGroupList& groups, int& score);
    // The score of a swap of two colours, neither a special fruit, from the runs it makes.
    static int plainScore(const SwapProbe& probe, int index1, int index2);
    // The score of a swap that lines up nothing: the special-fruit combination's, or 0.
    static int combinationScore(const Battle& battle, Grid* grid1, Grid* grid2);
};
