#pragma once

#include "game/battle/model/Grid.h"

// A grid that makes new cells itself (asking the level for each one) instead of taking them
// from a neighbour. It never waits and never fails.
class GridNewCellGenerator : public Grid {
public:
    explicit GridNewCellGenerator(const Vec2& position);
    ~GridNewCellGenerator() override;

    void doReset(bool restart) override;
    Grid* getSubGrid() const override { return nullptr; }
    bool getIsCellGenerator() const override { return true; }
};
