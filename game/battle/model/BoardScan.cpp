#include "game/battle/model/BoardScan.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/GridNewCellGenerator.h"

namespace {

const Fruit* joinableFruit(const Grid* grid) {
    return grid && grid->getGroupJoinable() ? grid->getFruit() : nullptr;
}

// The joinable fruits of the colour that follow the grid at (x, y) one way.
int runOfColour(const Battle& battle, int x, int y, int dx, int dy, int color, int maxLength) {
    int run = 0;
    for (int i = 1; i < maxLength; ++i) {
        const Fruit* fruit = joinableFruit(battle.getGridAt(x + dx * i, y + dy * i));
        if (!fruit || fruit->getColor() != color) {
            break;
        }
        ++run;
    }
    return run;
}

} // namespace

bool BoardScan::settle(Battle& battle) {
    RefPtr<Battle> keepAlive(&battle);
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
        Grid* grid = battle.getGridByKey(key);
        if (!grid->getCellSettableAndReserable() || grid->getCell()) {
            continue;
        }
        if (dynamic_cast<GridNewCellGenerator*>(grid) || grid->getSubGrid()) {
            return false;
        }
    }
    return true;
}

void BoardScan::collectRemovableGroups(const Battle& battle, FruitGroupList& out) {
    static const std::vector<int> kForward = {Battle::kRight, Battle::kUp};
    FruitGroupList groups;
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            if (Grid* grid = battle.getGridAt(x, y)) {
                battle.analizeFruitGroup(groups, grid, kForward, BoardSize::kColumns);
            }
        }
    }
    for (const RefPtr<FruitGroup>& group : groups) {
        if (group->checkRemovable()) {
            out.push_back(group);
        }
    }
}

void BoardScan::swapCells(Grid* grid1, Grid* grid2) {
    RefPtr<MoveableCell> cell1(grid1->getCell());
    RefPtr<MoveableCell> cell2(grid2->getCell());
    grid1->setCell(cell2);
    grid2->setCell(cell1);
}

bool BoardScan::hasLineOfThreeThrough(const Battle& battle, const Grid* grid, int maxLength) {
    const Fruit* fruit = joinableFruit(grid);
    if (!fruit || fruit->getColor() == Fruit::kMultiColor) {
        return false;
    }
    const int x = static_cast<int>(grid->getPosition().x);
    const int y = static_cast<int>(grid->getPosition().y);
    const int color = fruit->getColor();
    const int across = runOfColour(battle, x, y, 1, 0, color, maxLength) +
                       runOfColour(battle, x, y, -1, 0, color, maxLength);
    if (across >= 2) {
        return true;
    }
    return runOfColour(battle, x, y, 0, 1, color, maxLength) +
               runOfColour(battle, x, y, 0, -1, color, maxLength) >=
           2;
}

bool BoardScan::tryMove(const Battle& battle, Grid* grid, Grid* neighbour, FruitList& hint) {
    FruitGroupList groups;
    swapCells(grid, neighbour);
    RefPtr<GridGroup> irregular = battle.analizeIrregularFruitGroup(grid, neighbour);
    // Most trial swaps make nothing: the probe spares them the groups.
    if (!irregular && hasLineOfThreeThrough(battle, grid, BoardSize::kColumns)) {
        battle.analizeFruitGroup(groups, grid, Battle::kAllDirections, BoardSize::kColumns);
    }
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
                    tryMove(battle, grid, neighbour, hint)) {
                    return true;
                }
            }
        }
    }
    return false;
}
