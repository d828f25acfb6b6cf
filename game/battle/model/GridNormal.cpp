/*
 * Refills an empty grid by choosing one source grid and either moving its cell here at once or
 * waiting on it. The mask of sources still worth trying is restored on a restart and loses one bit
 * per reported failure, so retries run out in the end. A completed move resets the emptied source,
 * which may pull from its own source in turn; that chain nests on the call stack, and a depth
 * counter shared by all grids bounds it.
 */
#include "game/battle/model/GridNormal.h"

#include "engine/base/Log.h"
#include "game/battle/model/BattleCellMoveEvent.h"
#include "game/battle/model/Gate.h"
#include "game/battle/model/MoveableCell.h"
#include "game/core/EventCenter.h"

namespace {

// A refill cascade nests one call per move. On a sound board it stays within a few hundred
// moves; a portal whose exit feeds its own entrance passes the same cells round for ever.
constexpr int kMaxCascadeDepth = 1000;
// Shared by every grid, because one cascade runs through many of them.
int s_cascadeDepth = 0;
// Once a cascade has run away, nothing more moves until it has unwound.
bool s_cascadeStopped = false;

// Counts one nested move for as long as it is in scope. The destructor also runs on an early
// return, so the depth gets back to 0 and the stop flag is lifted once the outermost move ends.
class CascadeLevel {
public:
    CascadeLevel() { ++s_cascadeDepth; }
    ~CascadeLevel() {
        if (--s_cascadeDepth == 0) {
            s_cascadeStopped = false;
        }
    }
    CascadeLevel(const CascadeLevel&) = delete;
    CascadeLevel& operator=(const CascadeLevel&) = delete;

    // Logs once per runaway cascade: the flag set here makes the later calls skip the check and
    // just answer false.
    bool mayMove() const {
        if (!s_cascadeStopped && s_cascadeDepth > kMaxCascadeDepth) {
            ORCHARD_LOGE("Battle", "refill cascade of over %d moves (a portal loop?); stopped",
                         kMaxCascadeDepth);
            s_cascadeStopped = true;
        }
        return !s_cascadeStopped;
    }
};

} // namespace

GridNormal::GridNormal(const Vec2& position) : Grid(position) {}

GridNormal::~GridNormal() = default;

// A restart restores the source mask even if the grid is full or takes no cells; the check for
// that comes after it. Without a restart, the sources given up earlier stay given up.
void GridNormal::doReset(bool restart) {
    if (restart) {
        _sources =
            sourceBit(kSourceAbove) | sourceBit(kSourceAboveRight) | sourceBit(kSourceAboveLeft);
        if (getGate() && getGate()->getGateSubGrid()) {
            _sources |= sourceBit(kSourcePortal);
        }
    }
    if (!getCellSettableAndReserable() || getCell()) {
        return;
    }
    // Flips only on a real attempt, so successive refills favour alternate sides: the first tries
    // the right, the second the left.
    _diagonalToggle = !_diagonalToggle;
    int code = 0;
    Grid* sub = getSubGrid(&code);
    _subGrid = sub;
    resetWithSubGrid(sub, code);
}

std::vector<int> GridNormal::getSourceDirections() const {
    std::vector<int> codes;
    for (int code : {kSourceAbove, kSourceAboveRight, kSourceAboveLeft, kSourcePortal}) {
        if (hasSource(code)) {
            codes.push_back(code);
        }
    }
    return codes;
}

// A portal counts only while the cell of its entrance grid may move.
Grid* GridNormal::getPortalSubGrid() const {
    Grid* entrance = getGate() ? getGate()->getGateSubGrid() : nullptr;
    return entrance && entrance->getCellMoveable() ? entrance : nullptr;
}

Grid* GridNormal::getStraightSubGrid() const {
    // Holes do not block: the first grid above, however far, decides.
    for (int dy = 1; getPosition().y + static_cast<float>(dy) < BoardSize::kRows; ++dy) {
        Grid* above = getGridAtOffset(0, dy);
        if (!above) {
            continue;
        }
        if (!above->getCellMoveable()) {
            return nullptr;
        }
        if (above->getGate() && !above->getGate()->isGateSubGridGettable()) {
            return nullptr;
        }
        return above;
    }
    return nullptr;
}

// Order of preference: portal, straight above, then the two diagonals. The code handed back must
// match the grid found, since a later failure strikes out exactly that source.
Grid* GridNormal::getSubGrid(int* sourceOut) {
    int code = 0;
    Grid* found = nullptr;
    if (hasSource(kSourcePortal) && (found = getPortalSubGrid())) {
        code = kSourcePortal;
    } else if (hasSource(kSourceAbove) && (found = getStraightSubGrid())) {
        code = kSourceAbove;
    } else {
        const int first = _diagonalToggle ? kSourceAboveRight : kSourceAboveLeft;
        const int second = _diagonalToggle ? kSourceAboveLeft : kSourceAboveRight;
        code = first;
        found = getSubGridFromDir(first);
        if (!found) {
            code = second;
            found = getSubGridFromDir(second);
        }
    }
    if (sourceOut) {
        *sourceOut = code;
    }
    return found;
}

// Answers null for the codes of above and portal as well, since only the diagonals are looked up
// here.
Grid* GridNormal::getSubGridFromDir(int code) const {
    if (!hasSource(code)) {
        return nullptr;
    }
    Grid* grid = nullptr;
    if (code == kSourceAboveRight) {
        grid = getGridAtOffset(1, 1);
    } else if (code == kSourceAboveLeft) {
        grid = getGridAtOffset(-1, 1);
    }
    if (!grid || !grid->getCellMoveable()) {
        return nullptr;
    }
    if (grid->getGate() && !grid->getGate()->isGateSubGridGettable()) {
        return nullptr;
    }
    return grid;
}

// Without a source the refill fails at once. With one, the cell is taken now if it is there and
// allowed to come; otherwise this grid registers with the source under the code.
void GridNormal::resetWithSubGrid(Grid* sub, int code) {
    if (!sub) {
        handlePreGridsResetFail();
        return;
    }
    const bool straight = code == kSourceAbove || code == kSourcePortal;
    // A cell falls straight before anything slides sideways.
    if (sub->getCell() && (straight || sub->getIsFullUnderGrid())) {
        onSubGridResetOver(sub, code);
        return;
    }
    sub->setWaitingGrid(code, this);
}

// Performs the move, then refills the source before reporting this grid as done. The level guard
// spans the nested reset, which is how the depth grows.
void GridNormal::onSubGridResetOver(Grid* sub, int) {
    const CascadeLevel level;
    if (!level.mayMove()) {
        return;
    }
    RefPtr<Grid> keepAlive(this);
    Event_NS::EventCenter::post<BattleCellMoveEvent>(sub, this);
    if (sub == _subGrid) {
        _subGrid = nullptr;
    }
    sub->reset(false);
    handlePreGridsResetOver();
    if (getGate()) {
        getGate()->handleAfterGridReset();
    }
}

// Gives up the failed source and tries the rest. reset(false) matters here: a restart would
// restore the bit just cleared and the same source could be asked for ever. Failure is passed on
// only when the mask is empty.
void GridNormal::onSubGridResetFail(Grid* sub, int code) {
    RefPtr<Grid> keepAlive(this);
    _sources &= ~sourceBit(code);
    if (sub == _subGrid) {
        _subGrid = nullptr;
    }
    if (_sources != 0) {
        reset(false);
        return;
    }
    handlePreGridsResetFail();
    if (getGate()) {
        getGate()->handleAfterGridReset();
    }
}
