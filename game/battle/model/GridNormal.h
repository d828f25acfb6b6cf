#pragma once

#include "game/battle/model/Grid.h"

#include <vector>

// An ordinary grid: it takes its cells from the grid above it, from a grid diagonally above it
// (only once the column under that grid is full) or through the portal of its gate.
class GridNormal : public Grid {
public:
    explicit GridNormal(const Vec2& position);
    ~GridNormal() override;

    void doReset(bool restart) override;
    Grid* getSubGrid() const override { return _subGrid; }

    // Finds the first usable source; `sourceOut` receives its code (the last code tried when
    // there is none).
    Grid* getSubGrid(int* sourceOut);
    Grid* getSubGridFromDir(int code) const;
    void resetWithSubGrid(Grid* sub, int code);
    void onSubGridResetOver(Grid* sub, int code);
    void onSubGridResetFail(Grid* sub, int code);

    // The source codes still tried, in the order they are given up in: above, above right,
    // above left, then the portal.
    std::vector<int> getSourceDirections() const;
    bool getDiagonalToggle() const { return _diagonalToggle; }

private:
    // One bit per source code: every refill of every grid asks, and restarts them all.
    static constexpr unsigned sourceBit(int code) { return 1u << static_cast<unsigned>(code); }
    bool hasSource(int code) const { return (_sources & sourceBit(code)) != 0; }
    Grid* getStraightSubGrid() const;
    Grid* getPortalSubGrid() const;

    Grid* _subGrid = nullptr;
    unsigned _sources = 0;
    bool _diagonalToggle = false;
};
