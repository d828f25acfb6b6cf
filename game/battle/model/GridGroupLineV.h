#pragma once

#include "game/battle/model/GridGroup.h"

// Whole columns around the centre: width 1 is the column of a vertical-line fruit.
class GridGroupLineV : public GridGroup {
public:
    static RefPtr<GridGroupLineV> create(Grid* centerGrid, Grid* anotherGrid, int width);

    GridGroupLineV(Grid* centerGrid, Grid* anotherGrid, int width);
    ~GridGroupLineV() override;

    void analizeGroupGrids() override;
    virtual int getWidth() const { return _width; }

private:
    const int _width;
};
