#include "game/battle/model/SwapProbe.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"

SwapProbe::SwapProbe(const Battle& battle) {
    _colour.fill(kNone);
    for (int y = 0; y < BoardSize::kRows; ++y) {
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            const Grid* grid = battle.getGridAt(x, y);
            if (!grid) {
                continue;
            }
            const size_t i = static_cast<size_t>(indexOf(x, y));
            const Fruit* fruit = grid->getFruit();
            _colour[i] = fruit ? static_cast<int8_t>(fruit->getColor()) : kNone;
            _joinable[i] = grid->getGroupJoinable();
        }
    }
}

int SwapProbe::indexOf(const Grid* grid) {
    return indexOf(static_cast<int>(grid->getPosition().x),
                   static_cast<int>(grid->getPosition().y));
}

int SwapProbe::colourAt(int x, int y, int swapped1, int swapped2) const {
    if (x < 0 || x >= BoardSize::kColumns || y < 0 || y >= BoardSize::kRows) {
        return kNone;
    }
    const int here = indexOf(x, y);
    if (!_joinable[static_cast<size_t>(here)]) {
        return kNone;
    }
    // The grids keep their blocks; the cells change places.
    const int cell = here == swapped1 ? swapped2 : here == swapped2 ? swapped1 : here;
    return _colour[static_cast<size_t>(cell)];
}

int SwapProbe::runOfColour(int x, int y, int dx, int dy, int colour, int maxLength,
                           int swapped1, int swapped2) const {
    int run = 0;
    for (int i = 1; i < maxLength; ++i) {
        if (colourAt(x + dx * i, y + dy * i, swapped1, swapped2) != colour) {
            break;
        }
        ++run;
    }
    return run;
}

bool SwapProbe::makesLineThrough(const Grid* grid1, const Grid* grid2, const Grid* at,
                                 int maxLength) const {
    const int swapped1 = indexOf(grid1);
    const int swapped2 = indexOf(grid2);
    const int x = static_cast<int>(at->getPosition().x);
    const int y = static_cast<int>(at->getPosition().y);
    const int colour = colourAt(x, y, swapped1, swapped2);
    // A multicolour fruit starts no line of its own.
    if (colour == kNone || colour == Fruit::kMultiColor) {
        return false;
    }
    auto run = [&](int dx, int dy) {
        return runOfColour(x, y, dx, dy, colour, maxLength, swapped1, swapped2);
    };
    return run(1, 0) + run(-1, 0) >= 2 || run(0, 1) + run(0, -1) >= 2;
}
