#pragma once

#include "game/battle/model/Block.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/MapTile.h"

#include <array>

// One place of the board that exists (holes have no grid). It holds at most one moveable cell
// and a stack of blocks whose top block answers the grid's queries, and it takes part in the
// event-driven refill: a grid that cannot be served yet registers itself as waiting at its
// source and is served when the source receives a cell.
class Grid : public MapTile {
public:
    // The refill's source codes; also the keys of the waiting grids.
    enum SourceCode {
        kSourceAbove = 1,
        kSourceAboveRight = 2,
        kSourceAboveLeft = 3,
        kSourcePortal = 5
    };

    // Hundreds digit of the id: 1 generator, 2 normal grid, otherwise none.
    static RefPtr<Grid> createGrid(unsigned id, const Vec2& position);
    // Up, down, right, left: every walk over the neighbours of a grid uses this order.
    static const std::array<Vec2, 4> gridPosAtDirections;

    ~Grid() override;

    // Plain, not virtual: no grid keeps its cell, blocks or gate elsewhere, and the refill and
    // every board scan ask them of each grid they pass.
    const BlockList& getBlocks() const { return _blocks; }
    MoveableCell* getCell() const { return _cell.get(); }
    Gate* getGate() const { return _gate.get(); }
    virtual void doReset(bool restart) = 0;
    virtual Grid* getSubGrid() const = 0;
    // Whether the grid makes new cells (GridNewCellGenerator), asked without a dynamic_cast.
    virtual bool getIsCellGenerator() const { return false; }

    // Does not clear the grid of the previous cell: a removed fruit still knows where it was.
    void setCell(MoveableCell* cell);
    // Only the first gate is taken.
    void setGate(Gate* gate);
    void addBlock(Block* block);
    void removeTopBlock();
    Block* getTopBlock() const { return _blocks.empty() ? nullptr : _blocks.back().get(); }

    // Asked by every board scan, hence inline. A grid without blocks answers as the defaults.
    bool getCellSettableAndReserable() const {
        return askTop(&Block::getCellSettableAndReserable, true);
    }
    bool getCellMoveable() const { return askTop(&Block::getCellMoveable, true); }
    bool getGroupJoinable() const { return askTop(&Block::getGroupJoinable, true); }
    bool getFruitRemoveableWhenBlockLevelDecrease() const {
        return askTop(&Block::getFruitRemoveableWhenBlockLevelDecrease, true);
    }
    bool getBlockNeedResetPerRound() const { return askTop(&Block::getNeedResetPerRound, false); }

    // The cell as a fruit (special fruits included), or none.
    Fruit* getFruit() const { return _cell ? _cell->asFruit() : nullptr; }

    void reset(bool restart);
    bool getIsFullUnderGrid() const;
    void handlePreGridsResetOver();
    void handlePreGridsResetFail();

    // The grid at an offset from this one, or none (holes, off the board, no battle).
    Grid* getGridAtOffset(int dx, int dy) const;
    GridNormal* getWaitingGrid(int code) const { return _waitingGrids[code].get(); }
    void setWaitingGrid(int code, GridNormal* grid);
    // At the battle's end: grids may wait on each other through portals (those loops are
    // broken), and a grid that an event still holds must no longer act or reach the battle.
    void detachFromBattle();

protected:
    explicit Grid(const Vec2& position);

private:
    bool askTop(bool (Block::*query)() const, bool withoutBlocks) const {
        Block* top = getTopBlock();
        return top ? (top->*query)() : withoutBlocks;
    }
    RefPtr<GridNormal> takeWaitingGrid(int code);

    BlockList _blocks;
    RefPtr<MoveableCell> _cell;
    RefPtr<Gate> _gate;
    std::array<RefPtr<GridNormal>, 6> _waitingGrids;
};
