#include "game/battle/model/SwapProbe.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/SpecialFruit.h"

SwapProbe::SwapProbe(const Battle& battle) {
    _colour.fill(kNone);
    for (int key : battle.getGridKeys()) {
        const Grid* grid = battle.getGridByKey(key);
        const size_t i =
            static_cast<size_t>(cellIndex(BoardSize::keyColumn(key), BoardSize::keyRow(key)));
        const Fruit* fruit = grid->getFruit();
        _colour[i] = fruit ? static_cast<int8_t>(fruit->getColor()) : kNone;
        _joinable[i] = grid->getGroupJoinable();
        _special[i] = fruit && fruit->isSpecial();
    }
}

bool SwapProbe::makesLineThrough(const Grid* grid1, const Grid* grid2, const Grid* at,
                                 int maxLength) const {
    const int swapped1 = indexOf(grid1);
    const int swapped2 = indexOf(grid2);
    const int here = indexOf(at);
    const int colour = colourAt(here, swapped1, swapped2);
    // A multicolour fruit starts no line of its own.
    if (colour == kNone || colour == Fruit::kMultiColor || maxLength < 2) {
        return false;
    }
    auto same = [&](int offset) { return colourAt(here + offset, swapped1, swapped2) == colour; };
    // Two of the colour beside it in the row or column: one each side, or two on one side
    // (when runs reach that far).
    const bool far = maxLength >= 3;
    auto lineAlong = [&](int step) {
        const bool before = same(-step);
        const bool after = same(step);
        return (before && after) || (far && before && same(-2 * step)) ||
               (far && after && same(2 * step));
    };
    return lineAlong(kStepX) || lineAlong(1);
}

SwapProbe::Runs SwapProbe::runsAt(int here, int other, int maxLength) const {
    const int swapped1 = here;
    const int swapped2 = other;
    const int colour = colourAt(here, swapped1, swapped2);
    if (colour == kNone || colour == Fruit::kMultiColor) {
        return {};
    }
    // The border holds nothing, so every walk stops inside it.
    auto arm = [&](int step) {
        int length = 0;
        while (length + 1 < maxLength &&
               colourAt(here + (length + 1) * step, swapped1, swapped2) == colour) {
            ++length;
        }
        return length;
    };
    return {1 + arm(kStepX) + arm(-kStepX), 1 + arm(1) + arm(-1)};
}

void SwapProbe::markPatchesWithLines() {
    _lined.fill(false);
    // The cells of three in a row, then each patch grown from them.
    std::array<int, kCells> pending{};
    size_t count = 0;
    auto mark = [&](int here) {
        if (!_lined[static_cast<size_t>(here)]) {
            _lined[static_cast<size_t>(here)] = true;
            pending[count++] = here;
        }
    };
    // Whether the cell at `at` joins a line of `colour`, without a branch: most looks fail,
    // and which ones do follows the board's random colours.
    auto same = [this](int at, int colour) -> unsigned {
        return static_cast<unsigned>(_joinable[static_cast<size_t>(at)]) &
               static_cast<unsigned>(_colour[static_cast<size_t>(at)] == colour);
    };
    for (int x = 0; x < BoardSize::kColumns; ++x) {
        for (int y = 0; y < BoardSize::kRows; ++y) {
            const int here = cellIndex(x, y);
            const int colour = colourAt(here, -1, -1);
            if (colour == kNone || colour == Fruit::kMultiColor) {
                continue;
            }
            for (int step : {kStepX, 1}) {
                if (same(here + step, colour) & same(here + 2 * step, colour)) {
                    mark(here);
                    mark(here + step);
                    mark(here + 2 * step);
                }
            }
        }
    }
    while (count > 0) {
        const int here = pending[--count];
        const int colour = colourAt(here, -1, -1);
        for (int step : {kStepX, -kStepX, 1, -1}) {
            if (same(here + step, colour)) {
                mark(here + step);
            }
        }
    }
}
