#pragma once

#include "game/battle/model/BattleElement.h"

// What sits in a grid and can fall, be swapped and be removed: a fruit or a bug.
class MoveableCell : public BattleElement {
public:
    // Hundreds digit of the id: 1 fruit (Fruit::createFruit), 2 bug, otherwise none.
    static RefPtr<MoveableCell> createMoveableCell(unsigned id);

    ~MoveableCell() override;

    // Plain, not virtual: every fall and swap sets it.
    Grid* getGrid() const { return _grid; }
    void setGrid(Grid* grid) { _grid = grid; }
    virtual bool getIsInitalCall() const { return _isInitalCell; }
    virtual void setIsInitalCall(bool isInital) { _isInitalCell = isInital; }
    virtual int getCellId() const { return _cellId; }

    // The grid's position, or (0, 0) for a cell in no grid.
    Vec2 getPosition() const;
    // The same in whole columns and rows ((0, 0) off the board, as above).
    GridPos getGridPos() const;

    // Kind tests without a dynamic cast: every board scan asks them (defined in Fruit.h).
    inline Fruit* asFruit();
    inline const Fruit* asFruit() const;
    bool isBug() const { return !_isFruit; }

protected:
    MoveableCell(unsigned id, bool isFruit);

private:
    Grid* _grid = nullptr;
    bool _isInitalCell = false;
    const bool _isFruit;
    const int _cellId;
};
