/*
 * Takes the movable fruits off the board, sorts them into six colour buckets and deals them out
 * again row by row so that no placed fruit completes a removable line. The collected buckets and
 * the grid table serve the whole execution, while each attempt drains its own copy of the buckets.
 * If the bounded attempts fail, a greedy pass without backtracking fills the board instead. Both
 * tables are emptied before the step ends.
 */
#include "game/battle/flow/ProcessStepRerangeFruits.h"

#include "engine/base/Log.h"
#include "game/battle/flow/BattleRerangeFruitsEvent.h"
#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/Grid.h"
#include "game/core/Random.h"

#include <algorithm>

namespace {

const ProcessStepRerangeFruits::ColorList kAllColours = {0, 1, 2, 3, 4, 5};

// Decides which grids give up their fruit. The colour is range-checked here because it later
// serves as an index into the buckets.
bool takesPart(const Grid* grid, bool freshBoard) {
    if (!grid->getCell() || !grid->getCellMoveable()) {
        return false;
    }
    const Fruit* fruit = grid->getFruit();
    if (!fruit || fruit->getColor() < 0 || fruit->getColor() >= Fruit::kColorCount) {
        return false;
    }
    return !(freshBoard && fruit->getIsInitalCall());
}

void removeColour(ProcessStepRerangeFruits::ColorList& colours, int colour) {
    colours.erase(std::remove(colours.begin(), colours.end(), colour), colours.end());
}

} // namespace

engine::RefPtr<ProcessStepRerangeFruits>
ProcessStepRerangeFruits::create(Process_NS::Process* process) {
    return engine::makeAutoreleased<ProcessStepRerangeFruits>(process);
}

ProcessStepRerangeFruits::ProcessStepRerangeFruits(Process_NS::Process* process)
    : ProcessStepNormal(process) {}

ProcessStepRerangeFruits::~ProcessStepRerangeFruits() {
    deallocRerangeFruitsAndGrids();
}

void ProcessStepRerangeFruits::excute() {
    ++_executions;
    initRerangeFruitsAndGrids();
    _attempts = 0;
    _gaveUp = false;
    bool done = false;
    // The test is inclusive, so up to 31 layouts are tried: the first one and 30 restarts.
    while (!done && _attempts <= kMaxRestarts) {
        ++_attempts;
        ColorBuckets working;
        // A failed attempt leaves its buckets partly drained, so each attempt needs a new copy.
        getRerangeFruitsCopy(working);
        done = rerange(working);
    }
    if (!done) {
        _gaveUp = true;
        ORCHARD_LOGW("Battle",
                     "shuffle found no layout without lines in %d tries; placing each "
                     "fruit where it makes the fewest lines",
                     _attempts);
        layOutFewestLines();
    }
    if (ReplayManager::kMode == ReplayManager::kModePlayBack) {
        BattleRerangeFruitsEvent::create()->happen();
    }
    deallocRerangeFruitsAndGrids();
    stepOver();
}

void ProcessStepRerangeFruits::initRerangeFruitsAndGrids() {
    deallocRerangeFruitsAndGrids();
    Battle* battle = BattleStepSupport::battle();
    const bool freshBoard = BattleStepSupport::battleState() == ProcessBattle::kNotStarted;
    GridPair* previous = nullptr;
    for (int y = 0; y < static_cast<int>(battle->_mapSize.height); ++y) {
        for (int x = 0; x < static_cast<int>(battle->_mapSize.width); ++x) {
            Grid* grid = battle->getGridAt(x, y);
            if (!grid || !takesPart(grid, freshBoard)) {
                continue;
            }
            // A std::map leaves its elements in place while it grows, so the pointers that chain
            // each pair to the one before stay valid. A container that moves its elements would
            // break the backtracking.
            GridPair& pair = _gridTable[grid->getGridKey()];
            pair.grid = grid;
            pair.previous = previous;
            previous = &pair;
            Fruit* fruit = grid->getFruit();
            _buckets[static_cast<size_t>(fruit->getColor())].emplace_back(fruit);
            // The cell is emptied so that the old layout does not count in the line checks of the
            // new one.
            grid->setCell(nullptr);
        }
    }
}

void ProcessStepRerangeFruits::getRerangeFruitsCopy(ColorBuckets& buckets) const {
    buckets = _buckets;
}

// The walk repeats the row order in which the grids were collected, so the previous grid of a pair
// has already been filled when its turn comes.
bool ProcessStepRerangeFruits::rerange(ColorBuckets& buckets) {
    _placements = 0;
    Battle* battle = BattleStepSupport::battle();
    for (int y = 0; y < static_cast<int>(battle->_mapSize.height); ++y) {
        for (int x = 0; x < static_cast<int>(battle->_mapSize.width); ++x) {
            auto it = _gridTable.find(BoardSize::gridKey(x, y));
            if (it != _gridTable.end() && !rerangeGrid(buckets, kAllColours, it->second)) {
                return false;
            }
        }
    }
    return true;
}

// Tries the colours, fullest bucket first, and strikes out each that is empty or makes a line. If
// none is left, the grid before gives its fruit back and is filled again without that colour; then
// this grid tries once more with six colours. If the grid before held colour 2, it now chooses
// from 0, 1, 3, 4 and 5. The colour list is passed by value, so each call strikes out its own.
bool ProcessStepRerangeFruits::rerangeGrid(ColorBuckets& buckets, ColorList colours,
                                           GridPair& pair) {
    // A struck-out colour is forgotten when its call returns, so two grids could go round with
    // colours 2, 3, 2, 3 without end. The count runs over the whole attempt and so limits both
    // that loop and the depth of the recursion.
    if (++_placements > kMaxPlacementsPerAttempt) {
        return false;
    }
    pair.grid->setCell(nullptr);
    while (!colours.empty()) {
        const int colour = getMaxFruitColor(buckets, colours);
        FruitList& bucket = buckets[static_cast<size_t>(colour)];
        if (bucket.empty()) {
            removeColour(colours, colour);
            continue;
        }
        // The fruit is set on trial because makesLine reads the board itself. It leaves its bucket
        // only after it has passed.
        pair.grid->setCell(bucket.front());
        if (makesLine(pair.grid)) {
            removeColour(colours, colour);
            pair.grid->setCell(nullptr);
            continue;
        }
        bucket.erase(bucket.begin());
        return true;
    }
    if (!pair.previous) {
        // The first grid fits no colour: the caller starts the layout again.
        return false;
    }
    RefPtr<Fruit> previousFruit(pair.previous->grid->getFruit());
    if (!previousFruit) {
        return false;
    }
    // The fruit goes back before the recursive call empties its cell. At the end of the bucket it
    // lets other fruits of its colour go first.
    buckets[static_cast<size_t>(previousFruit->getColor())].push_back(previousFruit);
    ColorList others = kAllColours;
    removeColour(others, previousFruit->getColor());
    if (!rerangeGrid(buckets, others, *pair.previous)) {
        return false;
    }
    return rerangeGrid(buckets, kAllColours, pair);
}

// Picks the colour with the most fruits left. With counts 5, 7 and 7 the second colour takes the
// lead without a draw, and the third takes it over if the draw gives 0. Numbers are drawn on ties
// alone, so a change in the order of this loop shifts the sequence that a replay relies on.
int ProcessStepRerangeFruits::getMaxFruitColor(const ColorBuckets& buckets,
                                               const ColorList& colours) const {
    int best = 0;
    long bestCount = -1;
    for (int colour : colours) {
        const long count = static_cast<long>(buckets[static_cast<size_t>(colour)].size());
        if (count > bestCount || (count == bestCount && getRandom(2) == 0)) {
            best = colour;
            bestCount = count;
        }
    }
    return best;
}

bool ProcessStepRerangeFruits::makesLine(Grid* grid) const {
    FruitGroupList groups;
    BattleStepSupport::battle()->analizeFruitGroup(groups, grid, Battle::kAllDirections,
                                                   BattleStepSupport::kMaxLineLength);
    return std::any_of(groups.begin(), groups.end(),
                       [](const RefPtr<FruitGroup>& group) { return group->checkRemovable(); });
}

void ProcessStepRerangeFruits::layOutFewestLines() {
    ColorBuckets working;
    getRerangeFruitsCopy(working);
    // Fruits left over from the last failed attempt would otherwise count in the line checks
    // below.
    for (auto& [key, pair] : _gridTable) {
        pair.grid->setCell(nullptr);
    }
    Battle* battle = BattleStepSupport::battle();
    for (int y = 0; y < static_cast<int>(battle->_mapSize.height); ++y) {
        for (int x = 0; x < static_cast<int>(battle->_mapSize.width); ++x) {
            auto it = _gridTable.find(BoardSize::gridKey(x, y));
            if (it == _gridTable.end()) {
                continue;
            }
            Grid* grid = it->second.grid;
            FruitList* fullest = nullptr;
            FruitList* fullestWithoutLine = nullptr;
            // One fruit of each remaining colour is tried on the grid. With buckets of 4, 9 and 6
            // where the colour with 9 makes a line, the one with 6 is chosen; if each of them
            // makes a line, the one with 9 is. On equal sizes the lower colour keeps its lead.
            for (FruitList& bucket : working) {
                if (bucket.empty()) {
                    continue;
                }
                if (!fullest || bucket.size() > fullest->size()) {
                    fullest = &bucket;
                }
                grid->setCell(bucket.front());
                if (!makesLine(grid) &&
                    (!fullestWithoutLine || bucket.size() > fullestWithoutLine->size())) {
                    fullestWithoutLine = &bucket;
                }
            }
            FruitList* chosen = fullestWithoutLine ? fullestWithoutLine : fullest;
            // The trials leave the last tried fruit on the grid, so the chosen one has to be set
            // again.
            grid->setCell(chosen ? chosen->front() : nullptr);
            if (chosen) {
                chosen->erase(chosen->begin());
            }
        }
    }
}

void ProcessStepRerangeFruits::deallocRerangeFruitsAndGrids() {
    for (FruitList& bucket : _buckets) {
        bucket.clear();
    }
    _gridTable.clear();
}
