#include "game/battle/flow/BattleMoveSearch.h"

#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/SwapProbe.h"

namespace {
// A special-fruit combination's worth for choosing among moves.
constexpr int kCombinationScore = 1000;
} // namespace

bool BattleMoveSearch::evaluate(const Battle& battle, const SwapProbe& probe, Grid* grid1,
                                Grid* grid2, FruitGroupList& groups, int& score) {
    // Most candidate swaps make nothing: the probe tells them without the swap or the groups.
    const int maxLength = BattleStepSupport::kMaxLineLength;
    const bool makesLine = probe.makesLineThrough(grid1, grid2, grid1, maxLength) ||
                           probe.makesLineThrough(grid1, grid2, grid2, maxLength);
    if (!makesLine && !probe.mayCombine(grid1, grid2)) {
        score = 0;
        return false;
    }
    BoardScan::swapCells(grid1, grid2);
    RefPtr<GridGroup> irregular = battle.analizeIrregularFruitGroup(grid1, grid2);
    groups.clear();
    if (!irregular && makesLine) {
        battle.analizeFruitGroup(groups, grid1, Battle::kAllDirections,
                                 BattleStepSupport::kMaxLineLength);
        battle.analizeFruitGroup(groups, grid2, Battle::kAllDirections,
                                 BattleStepSupport::kMaxLineLength);
    }
    score = irregular ? kCombinationScore : 0;
    for (const RefPtr<FruitGroup>& group : groups) {
        if (group->checkRemovable()) {
            score += group->analizeScore();
        }
    }
    BoardScan::swapCells(grid1, grid2);
    // The groups go now, as they did when the list was the call's own.
    groups.clear();
    return score > 0;
}

std::vector<BattleMoveSearch::Move> BattleMoveSearch::findMoves(const Battle& battle) {
    std::vector<Move> moves;
    const SwapProbe probe(battle);
    FruitGroupList groups;
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            Grid* grid = battle.getGridAt(x, y);
            if (!grid || !grid->getCell() || !grid->getCellMoveable()) {
                continue;
            }
            // Right and up: every neighbouring pair once.
            for (Grid* neighbour : {battle.getGridAt(x + 1, y), battle.getGridAt(x, y + 1)}) {
                int score = 0;
                if (neighbour && neighbour->getCell() && neighbour->getCellMoveable() &&
                    evaluate(battle, probe, grid, neighbour, groups, score)) {
                    moves.push_back({grid, neighbour, score});
                }
            }
        }
    }
    return moves;
}
