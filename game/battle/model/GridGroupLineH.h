#pragma once

#include "game/battle/model/GridGroup.h"

// Whole rows around the centre: width 1 is the row of a horizontal-line fruit.
class GridGroupLineH : public GridGroup {
public:
    static RefPtr<GridGroupLineH> create(Grid* centerGrid, Grid* anotherGrid, int width);

    GridGroupLineH(Grid* centerGrid, Grid* anotherGrid, int width);
    ~GridGroupLineH() override;

    void analizeGroupGrids() override;
    virtual int getWidth() const { return _width; }

private:
    const int _width;
};
