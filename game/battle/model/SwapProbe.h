#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/Fruit.h"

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

    // Whether the grid at (x, y) starts a line of two or more one way, with no swap: exactly
    // when Battle::analizeFruitGroup finds a line from it in that direction.
    bool startsLine(int x, int y, int dx, int dy) const {
        const int colour = colourAt(x, y, -1, -1);
        return colour != kNone && colour != Fruit::kMultiColor &&
               runOfColour(x, y, dx, dy, colour, 2, -1, -1) == 1;
    }

    // Whether either grid holds a special fruit: only then can the swap be a special-fruit
    // combination (Battle::analizeIrregularFruitGroup).
    bool mayCombine(const Grid* grid1, const Grid* grid2) const {
        return _special[static_cast<size_t>(indexOf(grid1))] ||
               _special[static_cast<size_t>(indexOf(grid2))];
    }

private:
    static constexpr int8_t kNone = -1;
    static int indexOf(int x, int y) { return y * BoardSize::kColumns + x; }
    static int indexOf(const Grid* grid);
    // The joinable fruits of the colour that follow (x, y) one way, the cells at the two
    // indices swapped.
    int runOfColour(int x, int y, int dx, int dy, int colour, int maxLength, int swapped1,
                    int swapped2) const;
    // The joinable colour at (x, y), on the board, with the cells at the two indices swapped;
    // kNone for none.
    int colourAt(int x, int y, int swapped1, int swapped2) const {
        const int here = indexOf(x, y);
        if (!_joinable[static_cast<size_t>(here)]) {
            return kNone;
        }
        // The grids keep their blocks; the cells change places.
        const int cell = here == swapped1 ? swapped2 : here == swapped2 ? swapped1 : here;
        return _colour[static_cast<size_t>(cell)];
    }

    static constexpr size_t kCells = static_cast<size_t>(BoardSize::kColumns * BoardSize::kRows);
    // Each grid's fruit colour (kNone: no grid, no fruit, or another cell) and whether the
    // grid lets its cell join a line.
    std::array<int8_t, kCells> _colour{};
    std::array<bool, kCells> _joinable{};
    std::array<bool, kCells> _special{};
};
