#pragma once

#include "game/battle/model/GridGroup.h"

// Every grid of the board: two multi-colour fruits swapped together.
class GridGroupWholeWorld : public GridGroup {
public:
    static constexpr int kKeyId = 5400;
    static RefPtr<GridGroupWholeWorld> create(Grid* centerGrid, Grid* anotherGrid);

    GridGroupWholeWorld(Grid* centerGrid, Grid* anotherGrid);
    ~GridGroupWholeWorld() override;

    void analizeGroupGrids() override;
};
