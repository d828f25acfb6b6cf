#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/Grid.h"

// A set of grids that go off together: the area of a special fruit, or the larger shapes of
// two special fruits swapped together. Its key id tells the level targets its kind and size.
class GridGroup : public engine::Ref {
public:
    ~GridGroup() override;

    virtual int getKeyId() const { return _keyId; }
    virtual Grid* getCenterGrid() const { return _centerGrid; }
    virtual Grid* getAnotherGrid() const { return _anotherGrid; }
    virtual const GridList& getGrids() const { return _grids; }
    virtual void analizeGroupGrids() = 0;
    // Lists the grids and sets them off; with another grid, the two special fruits of the
    // combination are removed silently at the end.
    virtual void detonateGrids();

protected:
    GridGroup(int keyId, Grid* centerGrid, Grid* anotherGrid);

    // Adds the grid at (x, y) when the board has one there.
    void addGridAt(int x, int y);
    void addGridOnce(Grid* grid);
    // Every grid of the board, in ascending key order.
    void addEveryGrid(bool (*accept)(const Grid* grid, const GridGroup* group));
    void postIrregularConvertion(Grid* another);
    Battle* getBoard() const;

    GridList _grids;

private:
    const int _keyId;
    Grid* _centerGrid;
    Grid* _anotherGrid;
};
