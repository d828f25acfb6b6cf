#pragma once

#include "game/battle/model/GridGroup.h"

class GridGroupLineH;
class GridGroupLineV;

// Rows and columns crossing at the centre: two lines swapped together (width 1), or a line
// and an area (width 3).
class GridGroupCross : public GridGroup {
public:
    static RefPtr<GridGroupCross> create(Grid* centerGrid, Grid* anotherGrid, int width);

    GridGroupCross(Grid* centerGrid, Grid* anotherGrid, int width);
    ~GridGroupCross() override;

    void analizeGroupGrids() override;
    virtual int getWidth() const { return _width; }
    virtual GridGroupLineV* getLineV() const;
    virtual GridGroupLineH* getLineH() const;

private:
    const int _width;
    RefPtr<GridGroupLineV> _lineV;
    RefPtr<GridGroupLineH> _lineH;
};
