#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"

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

    // The probe's index of the grid at (x, y), for the calls below that take indices.
    static constexpr int indexAt(int x, int y) { return cellIndex(x, y); }

    // makesLineThrough for runs of three or more from it each way, by index: with the cells at
    // `here` and `other` swapped, whether the row or column through `here` lines up three.
    // Inline, as the move search asks it of every neighbouring pair.
    bool swapMakesLineAt(int here, int other) const {
        const int colour = colourAt(here, here, other);
        if (colour == kNone || colour == Fruit::kMultiColor) {
            return false;
        }
        // The eight looks without a branch between them: the border keeps every one inside
        // the arrays, and on a board of random colours the branches were mostly mispredicted.
        // No look lands on `here`; the one that lands on `other` finds here's cell there.
        auto same = [&](int offset) -> unsigned {
            const int at = here + offset;
            const int cell = at == other ? here : at;
            return static_cast<unsigned>(_joinable[static_cast<size_t>(at)]) &
                   static_cast<unsigned>(_colour[static_cast<size_t>(cell)] == colour);
        };
        auto lineAlong = [&](int step) -> unsigned {
            const unsigned before = same(-step);
            const unsigned after = same(step);
            return (before & (after | same(-2 * step))) | (after & same(2 * step));
        };
        return (lineAlong(kStepX) | lineAlong(1)) != 0;
    }
    // mayCombine by index.
    bool mayCombineAt(int index1, int index2) const {
        return _special[static_cast<size_t>(index1)] || _special[static_cast<size_t>(index2)];
    }

    // The lengths of the row's and the column's runs of joinable fruits of the colour at
    // `here` through it, with the cells at `here` and `other` swapped, each arm at most
    // `maxLength - 1` long; 0 when `here` holds no colour that lines up.
    struct Runs {
        int row = 0;
        int column = 0;
    };
    Runs runsAt(int here, int other, int maxLength) const;

    // Whether the cells at the two indices differ in colour: with no special fruit in either,
    // the groups the swap makes at each are then separate.
    bool swapsColoursAt(int index1, int index2) const {
        return _colour[static_cast<size_t>(index1)] != _colour[static_cast<size_t>(index2)];
    }

    // Marks the cells, as the board stands, of every patch of one colour (joinable fruits side
    // by side in rows and columns) that holds three or more in a row. Groups from any other
    // patch are lines of two, never removable, and share no fruit with a removable group, so
    // the analysis of the board can pass them by.
    void markPatchesWithLines();
    // After markPatchesWithLines: whether the grid at (x, y) is in a marked patch.
    bool inPatchWithLine(int x, int y) const {
        return _lined[static_cast<size_t>(cellIndex(x, y))];
    }

    // Whether the grid at (x, y) starts a line of two or more one way, with no swap: exactly
    // when Battle::analizeFruitGroup finds a line from it in that direction.
    bool startsLine(int x, int y, int dx, int dy) const {
        const int here = cellIndex(x, y);
        const int colour = colourAt(here, -1, -1);
        return colour != kNone && colour != Fruit::kMultiColor &&
               colourAt(here + dx * kStepX + dy, -1, -1) == colour;
    }

    // Whether either grid holds a special fruit: only then can the swap be a special-fruit
    // combination (Battle::analizeIrregularFruitGroup).
    bool mayCombine(const Grid* grid1, const Grid* grid2) const {
        return _special[static_cast<size_t>(indexOf(grid1))] ||
               _special[static_cast<size_t>(indexOf(grid2))];
    }

private:
    static constexpr int8_t kNone = -1;
    // The board with a border of two cells that hold nothing all round, so that a look two
    // cells past an edge needs no bounds check: one column is kStepX cells, one row a cell.
    static constexpr int kBorder = 2;
    static constexpr int kStepX = BoardSize::kRows + 2 * kBorder;
    static constexpr size_t kCells =
        static_cast<size_t>(kStepX * (BoardSize::kColumns + 2 * kBorder));
    static constexpr int cellIndex(int x, int y) { return (x + kBorder) * kStepX + y + kBorder; }
    // By the key, a plain field, rather than the position, a virtual call.
    static int indexOf(const Grid* grid) {
        const int key = grid->getGridKey();
        return cellIndex(BoardSize::keyColumn(key), BoardSize::keyRow(key));
    }
    // The joinable colour at a cell index, with the cells at the two indices swapped; kNone
    // for none.
    int colourAt(int here, int swapped1, int swapped2) const {
        if (!_joinable[static_cast<size_t>(here)]) {
            return kNone;
        }
        // The grids keep their blocks; the cells change places.
        const int cell = here == swapped1 ? swapped2 : here == swapped2 ? swapped1 : here;
        return _colour[static_cast<size_t>(cell)];
    }

    // Each grid's fruit colour (kNone: no grid, no fruit, or another cell) and whether the
    // grid lets its cell join a line; the border is kNone and not joinable.
    std::array<int8_t, kCells> _colour{};
    std::array<bool, kCells> _joinable{};
    std::array<bool, kCells> _special{};
    std::array<bool, kCells> _lined{};
};
