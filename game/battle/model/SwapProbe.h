#pragma once

#include "game/battle/model/BattleModelTypes.h"

#include <array>
#include <cstdint>

// The board's joinable fruit colours, read once, so that many trial swaps can be probed for a
// line of three without touching the grids: the move searches run it before the full group
// analysis, which only the swaps that make something need. Valid while the board's cells and
// blocks stay as they were read (trial swaps undone).
class SwapProbe {
public:
    explicit SwapProbe(const Battle& battle);

    // Whether, with the cells of the two grids swapped, the row or the column through `at`
    // (one of the two) holds three or more joinable fruits of its colour in a row, runs of at
    // most `maxLength` from it each way: exactly when the group analysis of that grid finds a
    // removable group.
    bool makesLineThrough(const Grid* grid1, const Grid* grid2, const Grid* at,
                          int maxLength) const;

private:
    static constexpr int8_t kNone = -1;
    static int indexOf(int x, int y) { return y * BoardSize::kColumns + x; }
    static int indexOf(const Grid* grid);
    // The joinable colour at (x, y) with the cells at the two indices swapped, kNone for none.
    int colourAt(int x, int y, int swapped1, int swapped2) const;
    int runOfColour(int x, int y, int dx, int dy, int colour, int maxLength, int swapped1,
                    int swapped2) const;

    static constexpr size_t kCells = static_cast<size_t>(BoardSize::kColumns * BoardSize::kRows);
    // Each grid's fruit colour (kNone: no grid, no fruit, or another cell) and whether the
    // grid lets its cell join a line.
    std::array<int8_t, kCells> _colour{};
    std::array<bool, kCells> _joinable{};
};
