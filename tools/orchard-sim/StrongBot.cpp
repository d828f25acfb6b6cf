/*
 * Picks a move by trying each candidate swap on the live board, adding up points for what it would
 * clear, and swapping back. choose() asks valueOfMove() for every candidate; that values either a
 * combination or the matched groups, and both paths come down to valueOfGrid(), the worth of one
 * grid. The target is looked up once, in the constructor, but the counts still to remove are read
 * afresh at every valuation. Groups and grids have to be valued while the swap is in place, since
 * their positions are read from the board.
 */
#include "StrongBot.h"

#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/Level.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/LevelTarget.h"
#include "game/battle/model/LevelTargetRemove.h"
#include "game/battle/model/MoveableCell.h"
#include "game/battle/model/SpecialFruit.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Worth of the pieces of a move, in points of the bot's own scale (tuned on the first levels
// against the greedy bot: special fruits first, then the target, then plain fruit).
constexpr int kFruit = 10;
constexpr int kTargetPiece = 60;
constexpr int kBlockHit = 40;
constexpr int kBugStep = 120;
constexpr int kClearFruit = 25;
constexpr int kLineMade = 300;
constexpr int kAreaMade = 350;
constexpr int kMultiMade = 800;
constexpr int kCombination = 1500;
constexpr int kLowRow = 1;

// Compares the four lowest decimal digits, digit 1 being the units, and skips `ignoredDigit`. With
// 2 ignored, 1203 matches 1213: only the tens differ. An ignored digit outside 1 to 4 makes all
// four count.
bool digitsMatch(int id, int targetId, int ignoredDigit) {
    for (int digit = 1, scale = 1; digit <= 4; ++digit, scale *= 10) {
        if (digit != ignoredDigit && (id / scale) % 10 != (targetId / scale) % 10) {
            return false;
        }
    }
    return true;
}

// A match that makes no special fruit adds nothing; any type besides lines and areas falls to the
// highest value.
int madeSpecialValue(FruitGroup& group) {
    RefPtr<SpecialFruit> special = group.analizeSpecialFruit();
    if (!special) {
        return 0;
    }
    switch (special->getType()) {
    case Fruit::kLineH:
    case Fruit::kLineV:
        return kLineMade;
    case Fruit::kArea:
        return kAreaMade;
    default:
        return kMultiMade;
    }
}

} // namespace

// Without a level or target the type stays 0 and _remove null; another kind of target also leaves
// _remove null, and isTargetElement() then answers false.
StrongBot::StrongBot(const Battle& battle) : _battle(battle) {
    if (Level* level = battle.getLevel()) {
        LevelTarget* target = level->getLevelTarget();
        _targetType = target ? target->getType() : 0;
        _remove = dynamic_cast<const LevelTargetRemove*>(target);
    }
}

size_t StrongBot::choose(const std::vector<BattleMoveSearch::Move>& moves) {
    size_t best = 0;
    int bestValue = -1;
    for (size_t i = 0; i < moves.size(); ++i) {
        // The integer division keeps the search's own score a minor term: 300 adds 15, and 19 adds
        // nothing.
        const int value = valueOfMove(moves[i].grid1, moves[i].grid2) + moves[i].score / 20;
        // Strictly greater, so the earliest of equal moves wins and the choice is repeatable.
        if (value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    return best;
}

int StrongBot::valueOfMove(Grid* grid1, Grid* grid2) {
    BoardScan::swapCells(grid1, grid2);
    int value = 0;
    // A combination replaces the ordinary matches: the groups are searched only when the two
    // swapped cells do not combine.
    if (RefPtr<GridGroup> combination = _battle.analizeIrregularFruitGroup(grid1, grid2)) {
        value = valueOfCombination(*combination);
    } else {
        FruitGroupList groups;
        _battle.analizeFruitGroup(groups, grid1, BattleStepSupport::kAllDirections,
                                  BattleStepSupport::kMaxLineLength);
        _battle.analizeFruitGroup(groups, grid2, BattleStepSupport::kAllDirections,
                                  BattleStepSupport::kMaxLineLength);
        for (const RefPtr<FruitGroup>& group : groups) {
            if (group->checkRemovable()) {
                value += valueOfGroup(*group);
            }
        }
    }
    // The same swap undoes itself. Every path above must reach this line, or the real battle goes
    // on with a changed board.
    BoardScan::swapCells(grid1, grid2);
    // Row 0 is the bottom. With nine rows, a swap across rows 2 and 3 gains 9 - 2 = 7 points, less
    // than one plain fruit.
    const int lowest = static_cast<int>(std::min(grid1->getPosition().y, grid2->getPosition().y));
    return value + (BoardSize::kRows - lowest) * kLowRow;
}

int StrongBot::valueOfGroup(FruitGroup& group) {
    int value = madeSpecialValue(group);
    for (Fruit* fruit : group.getFruits()) {
        const Grid* grid = fruit->getGrid();
        if (!grid) {
            continue;
        }
        value += valueOfGrid(grid) + valueOfBlocksBeside(grid);
        if (fruit->getType() != Fruit::kPlain) {
            value += valueOfDetonation(grid);
        }
    }
    return value;
}

int StrongBot::valueOfCombination(GridGroup& group) {
    group.analizeGroupGrids();
    int value = kCombination;
    for (const RefPtr<Grid>& grid : group.getGrids()) {
        value += valueOfGrid(grid.get());
    }
    return value;
}

// The parts add up: a wanted fruit under a wanted block is worth 10 + 60 + 40 + 60 = 170, before
// any bugs.
int StrongBot::valueOfGrid(const Grid* grid) const {
    int value = kFruit;
    const MoveableCell* cell = grid->getCell();
    if (_targetType == LevelTarget::kRemoveAll && cell && cell->asFruit()) {
        value += kClearFruit;
    }
    if (cell && cell->asFruit() && isTargetElement(static_cast<int>(cell->getElementId()))) {
        value += kTargetPiece;
    }
    if (const Block* top = grid->getTopBlock()) {
        value += kBlockHit;
        if (isTargetElement(static_cast<int>(top->getElementId()))) {
            value += kTargetPiece;
        }
    }
    if (_targetType == LevelTarget::kKillBug) {
        value += bugsAbove(grid) * kBugStep;
    }
    return value;
}

// Counted per fruit, so a block touching two fruits of a match is valued twice.
int StrongBot::valueOfBlocksBeside(const Grid* grid) const {
    int value = 0;
    for (const Vec2& offset : Grid::gridPosAtDirections) {
        const Grid* side =
            grid->getGridAtOffset(static_cast<int>(offset.x), static_cast<int>(offset.y));
        const Block* top = side ? side->getTopBlock() : nullptr;
        // Snow, mud and cockroaches break from a match beside them; vines and ice do not.
        if (top && !top->getGroupJoinable()) {
            value += kBlockHit;
            if (isTargetElement(static_cast<int>(top->getElementId()))) {
                value += kTargetPiece;
            }
        }
    }
    return value;
}

int StrongBot::valueOfDetonation(const Grid* grid) const {
    // A special fruit in a match goes off: its reach, valued grid by grid, roughly.
    const int cx = static_cast<int>(grid->getPosition().x);
    const int cy = static_cast<int>(grid->getPosition().y);
    const Fruit* fruit = grid->getFruit();
    int value = 0;
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            // Types other than the two lines get a diamond: at most 12 grids around the fruit, (1,
            // 1) away being inside and (2, 1) outside.
            const bool reached = fruit->getType() == Fruit::kLineH ? y == cy
                                 : fruit->getType() == Fruit::kLineV
                                     ? x == cx
                                     : std::abs(x - cx) + std::abs(y - cy) <= 2;
            const Grid* other = reached ? _battle.getGridAt(x, y) : nullptr;
            if (other && other != grid) {
                value += valueOfGrid(other);
            }
        }
    }
    return value;
}

bool StrongBot::isTargetElement(int elementId) const {
    if (!_remove) {
        return false;
    }
    for (const LevelTargetRemove::RemoveTargetData& entry : _remove->getRemoveTargetDatas()) {
        // An entry already fulfilled no longer attracts the bot.
        if (entry.remaining > 0 && digitsMatch(elementId, entry.targetId, entry.ignoredDigit)) {
            return true;
        }
    }
    return false;
}

int StrongBot::bugsAbove(const Grid* grid) const {
    const int x = static_cast<int>(grid->getPosition().x);
    int bugs = 0;
    // Gaps in the column are skipped, not taken as its end, so bugs beyond them count too.
    for (int y = static_cast<int>(grid->getPosition().y) + 1; y < BoardSize::kRows; ++y) {
        const Grid* above = _battle.getGridAt(x, y);
        const MoveableCell* cell = above ? above->getCell() : nullptr;
        bugs += cell && cell->isBug();
    }
    return bugs;
}
