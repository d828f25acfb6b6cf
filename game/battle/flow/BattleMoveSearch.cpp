#include "game/battle/flow/BattleMoveSearch.h"

#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/SwapProbe.h"
#include "game/core/Constant.h"

#include <array>

namespace {
// A special-fruit combination's worth for choosing among moves.
constexpr int kCombinationScore = 1000;

// What FruitGroupLine::analizeScore gives a line of `length` fruits.
int lineScore(const Constant& constant, int length) {
    if (length >= 5) {
        return constant.getFiveMatchScore();
    }
    if (length == 4) {
        return constant.getFourMatchScore();
    }
    return length == 3 ? constant.getThreeMatchScore() : 0;
}

// The score of the group that the analysis of one grid makes from its row and column runs: a
// line, or the right angle of the two when both reach two fruits. The angle scores as a whole
// only when it makes the area fruit, which a line of five (the multicolour fruit) outranks.
int runsScore(const Constant& constant, const SwapProbe::Runs& runs) {
    const int row = runs.row >= 2 ? runs.row : 0;
    const int column = runs.column >= 2 ? runs.column : 0;
    if (row >= 3 && column >= 3 && row < 5 && column < 5) {
        return constant.getRightAngleMatchScore();
    }
    return lineScore(constant, row) + lineScore(constant, column);
}
} // namespace

int BattleMoveSearch::plainScore(const SwapProbe& probe, int index1, int index2) {
    const int maxLength = BattleStepSupport::kMaxLineLength;
    const Constant& constant = *Constant::getInstance();
    return runsScore(constant, probe.runsAt(index1, index2, maxLength)) +
           runsScore(constant, probe.runsAt(index2, index1, maxLength));
}

bool BattleMoveSearch::evaluate(const Battle& battle, const SwapProbe& probe, const Pair& pair,
                                FruitGroupList& groups, int& score) {
    // Most candidate swaps make nothing: the probe tells them without the swap or the groups.
    const int index1 = pair.index1;
    const int index2 = pair.index2;
    Grid* grid1 = pair.grid1;
    Grid* grid2 = pair.grid2;
    static_assert(BattleStepSupport::kMaxLineLength >= 3, "runs reach three each way");
    const bool makesLine =
        probe.swapMakesLineAt(index1, index2) || probe.swapMakesLineAt(index2, index1);
    const bool mayCombine = probe.mayCombineAt(index1, index2);
    if (!makesLine && !mayCombine) {
        score = 0;
        return false;
    }
    // Without a special fruit and with two colours, the two grids' groups neither combine
    // nor touch: their score follows from the runs through them, as the analysis would give.
    if (!mayCombine && probe.swapsColoursAt(index1, index2)) {
        score = plainScore(probe, index1, index2);
        return score > 0;
    }
    // A special fruit that lines up nothing: the analysis would find no removable group at
    // either grid, so only the combination can count.
    score = makesLine ? analysedScore(battle, grid1, grid2, groups)
                      : combinationScore(battle, grid1, grid2);
    return score > 0;
}

int BattleMoveSearch::combinationScore(const Battle& battle, Grid* grid1, Grid* grid2) {
    BoardScan::swapCells(grid1, grid2);
    const RefPtr<GridGroup> irregular = battle.analizeIrregularFruitGroup(grid1, grid2);
    BoardScan::swapCells(grid1, grid2);
    return irregular ? kCombinationScore : 0;
}

int BattleMoveSearch::analysedScore(const Battle& battle, Grid* grid1, Grid* grid2,
                                    FruitGroupList& groups) {
    BoardScan::swapCells(grid1, grid2);
    RefPtr<GridGroup> irregular = battle.analizeIrregularFruitGroup(grid1, grid2);
    groups.clear();
    if (!irregular) {
        battle.analizeFruitGroup(groups, grid1, Battle::kAllDirections,
                                 BattleStepSupport::kMaxLineLength);
        battle.analizeFruitGroup(groups, grid2, Battle::kAllDirections,
                                 BattleStepSupport::kMaxLineLength);
    }
    int score = irregular ? kCombinationScore : 0;
    for (const RefPtr<FruitGroup>& group : groups) {
        if (group->checkRemovable()) {
            score += group->analizeScore();
        }
    }
    BoardScan::swapCells(grid1, grid2);
    // The groups go now, as they did when the list was the call's own.
    groups.clear();
    return score;
}

std::vector<BattleMoveSearch::Move> BattleMoveSearch::findMoves(const Battle& battle) {
    std::vector<Move> moves;
    const SwapProbe probe(battle);
    FruitGroupList groups;
    // Each grid asked once whether its cell can move, rather than once for each pair.
    std::array<Grid*, BoardSize::kColumns * BoardSize::kRows> movable{};
    auto movableAt = [&movable](int x, int y) -> Grid*& {
        return movable[static_cast<size_t>(x * BoardSize::kRows + y)];
    };
    for (int x = 0; x < BoardSize::kColumns; ++x) {
        for (int y = 0; y < BoardSize::kRows; ++y) {
            Grid* grid = battle.getGridAt(x, y);
            movableAt(x, y) = grid && grid->getCell() && grid->getCellMoveable() ? grid : nullptr;
        }
    }
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            Grid* grid = movableAt(x, y);
            if (!grid) {
                continue;
            }
            // Right and up: every neighbouring pair once.
            const int index = SwapProbe::indexAt(x, y);
            const Pair right{grid, x + 1 < BoardSize::kColumns ? movableAt(x + 1, y) : nullptr,
                             index, SwapProbe::indexAt(x + 1, y)};
            const Pair up{grid, y + 1 < BoardSize::kRows ? movableAt(x, y + 1) : nullptr, index,
                          SwapProbe::indexAt(x, y + 1)};
            for (const Pair& pair : {right, up}) {
                int score = 0;
                if (pair.grid2 && evaluate(battle, probe, pair, groups, score)) {
                    moves.push_back({pair.grid1, pair.grid2, score});
                }
            }
        }
    }
    return moves;
}
