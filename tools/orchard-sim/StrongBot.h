#pragma once

#include "game/battle/flow/BattleMoveSearch.h"

#include <vector>

class FruitGroup;
class GridGroup;
class LevelTargetRemove;

// A bot that plays for the level's target, looking one move ahead: each candidate swap is
// made on the board, the groups or the special-fruit combination it would set off are valued,
// and the swap is undone. It values what the level asks for (removal targets, the fruit
// under bugs on their way down, ice and vines under a match, blocks beside it), special
// fruits made and set off, and, a little, matches low on the board, whose falls cascade.
class StrongBot {
public:
    explicit StrongBot(const Battle& battle);

    // The index of the best move; `moves` is not empty.
    size_t choose(const std::vector<BattleMoveSearch::Move>& moves);

private:
    int valueOfMove(Grid* grid1, Grid* grid2);
    int valueOfGroup(FruitGroup& group);
    int valueOfCombination(GridGroup& group);
    // What removing the fruit of this grid (or hitting its top block) is worth.
    int valueOfGrid(const Grid* grid) const;
    int valueOfBlocksBeside(const Grid* grid) const;
    int valueOfDetonation(const Grid* grid) const;
    bool isTargetElement(int elementId) const;
    int bugsAbove(const Grid* grid) const;

    const Battle& _battle;
    int _targetType = 0;
    const LevelTargetRemove* _remove = nullptr;
};
