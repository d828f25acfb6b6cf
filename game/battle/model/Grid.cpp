#include "game/battle/model/Grid.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleFruitSwallowedEvent.h"
#include "game/battle/model/Block.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Gate.h"
#include "game/battle/model/GridNewCellGenerator.h"
#include "game/battle/model/GridNormal.h"
#include "game/battle/model/NonContainer.h"

namespace {
Vec2 neighbourOffset(int index) {
    return Vec2(static_cast<float>(BoardSize::kNeighbourOffsets[index][0]),
                static_cast<float>(BoardSize::kNeighbourOffsets[index][1]));
}
} // namespace

const std::array<Vec2, 4> Grid::gridPosAtDirections = {neighbourOffset(0), neighbourOffset(1),
                                                       neighbourOffset(2), neighbourOffset(3)};

namespace {
// Portal waiters first, then the grid straight below, then the diagonal ones.
constexpr std::array<int, 4> kServeOrder = {Grid::kSourcePortal, Grid::kSourceAbove,
                                            Grid::kSourceAboveLeft, Grid::kSourceAboveRight};
} // namespace

Grid::Grid(const Vec2& position) : MapTile(position) {}

Grid::~Grid() {
    // Events may keep a block or a cell beyond the battle; they must not reach back here.
    for (const RefPtr<Block>& block : _blocks) {
        if (block->getGrid() == this) {
            block->setGrid(nullptr);
            block->setIsAtTop(false);
        }
    }
    if (_cell && _cell->getGrid() == this) {
        _cell->setGrid(nullptr);
    }
}

RefPtr<Grid> Grid::createGrid(unsigned id, const Vec2& position) {
    switch (elementIdDigit(id, 3)) {
    case 1:
        return engine::makeAutoreleased<GridNewCellGenerator>(position);
    case 2:
        return engine::makeAutoreleased<GridNormal>(position);
    default:
        return nullptr;
    }
}

void Grid::setCell(MoveableCell* cell) {
    _cell = cell;
    if (cell) {
        cell->setGrid(this);
    }
}

void Grid::setGate(Gate* gate) {
    if (!_gate && gate) {
        _gate = gate;
    }
}

void Grid::addBlock(Block* block) {
    if (!block) {
        return;
    }
    block->setIsAtTop(true);
    if (Block* previous = getTopBlock()) {
        previous->setIsAtTop(false);
    }
    _blocks.emplace_back(block);
    block->setGrid(this);
    if (dynamic_cast<NonContainer*>(block) && getFruit()) {
        BattleFruitSwallowedEvent::create(this)->happen();
    }
}

void Grid::removeTopBlock() {
    if (_blocks.empty()) {
        return;
    }
    RefPtr<Block> removed = std::move(_blocks.back());
    _blocks.pop_back();
    // A broken block may outlive its removal (an event keeps it); it must no longer act as a
    // top block. A cockroach that walked away already stands on its new grid.
    if (removed->getGrid() == this) {
        removed->setIsAtTop(false);
    }
    if (Block* top = getTopBlock()) {
        top->setIsAtTop(true);
    }
}

void Grid::reset(bool restart) {
    RefPtr<Grid> keepAlive(this);
    doReset(restart);
    if (_gate) {
        _gate->handleAfterGridReset();
    }
}

bool Grid::getIsFullUnderGrid() const {
    for (int dy = -1; getPosition().y + static_cast<float>(dy) >= 0; --dy) {
        Grid* under = getGridAtOffset(0, dy);
        if (!under || !under->getCellMoveable()) {
            return true;
        }
        if (!under->getCell()) {
            return false;
        }
    }
    return true;
}

void Grid::handlePreGridsResetOver() {
    // A grid that holds nothing has nothing to hand on (a generator whose level made no cell).
    if (!_cell) {
        return;
    }
    for (int code : kServeOrder) {
        // Most grids have nobody waiting: an empty place is passed by without taking it.
        if (!_waitingGrids[code]) {
            continue;
        }
        RefPtr<GridNormal> waiting = takeWaitingGrid(code);
        if (!waiting->getCell()) {
            waiting->onSubGridResetOver(this, code);
            return;
        }
    }
}

void Grid::handlePreGridsResetFail() {
    for (int code : kServeOrder) {
        if (!_waitingGrids[code]) {
            continue;
        }
        RefPtr<GridNormal> waiting = takeWaitingGrid(code);
        waiting->onSubGridResetFail(this, code);
    }
}

Grid* Grid::getGridAtOffset(int dx, int dy) const {
    Battle* battle = getBattle();
    if (!battle) {
        return nullptr;
    }
    const Vec2& p = getPosition();
    return battle->getGridAt(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
}

void Grid::setWaitingGrid(int code, GridNormal* grid) {
    _waitingGrids[code] = grid;
}

RefPtr<GridNormal> Grid::takeWaitingGrid(int code) {
    return std::exchange(_waitingGrids[code], nullptr);
}

void Grid::detachFromBattle() {
    for (auto& waiting : _waitingGrids) {
        waiting.reset();
    }
    for (const RefPtr<Block>& block : _blocks) {
        block->setIsAtTop(false);
    }
    setBattle(nullptr);
}
