#pragma once

#include "game/battle/model/GridGroup.h"

// A diamond around the centre: every position within r - 1 steps along rows and columns
// (radius 3 for an area fruit, 4 for two area fruits swapped together).
class GridGroupArea : public GridGroup {
public:
    static RefPtr<GridGroupArea> create(Grid* centerGrid, Grid* anotherGrid, int radius);

    GridGroupArea(Grid* centerGrid, Grid* anotherGrid, int radius);
    ~GridGroupArea() override;

    void analizeGroupGrids() override;
    virtual int getRadius() const { return _radius; }

private:
    const int _radius;
};
