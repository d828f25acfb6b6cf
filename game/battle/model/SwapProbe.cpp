#include "game/battle/model/SwapProbe.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/SpecialFruit.h"

#include <algorithm>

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
            _special[i] = fruit && fruit->asSpecialFruit();
        }
    }
}

int SwapProbe::indexOf(const Grid* grid) {
    return indexOf(static_cast<int>(grid->getPosition().x),
                   static_cast<int>(grid->getPosition().y));
}

int SwapProbe::runOfColour(int x, int y, int dx, int dy, int colour, int maxLength, int swapped1,
                           int swapped2) const {
    // Two on one side make a line of three already; runs are counted no further.
    const int reach = std::min(maxLength, 3);
    int run = 0;
    for (int i = 1; i < reach; ++i) {
        const int nx = x + dx * i;
        const int ny = y + dy * i;
        if (nx < 0 || nx >= BoardSize::kColumns || ny < 0 || ny >= BoardSize::kRows ||
            colourAt(nx, ny, swapped1, swapped2) != colour) {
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
    if (maxLength < 2) {
        return false;
    }
    auto same = [&](int dx, int dy) {
        const int nx = x + dx;
        const int ny = y + dy;
        return nx >= 0 && nx < BoardSize::kColumns && ny >= 0 && ny < BoardSize::kRows &&
               colourAt(nx, ny, swapped1, swapped2) == colour;
    };
    // Two of the colour beside it in the row or column: one each side, or two on one side
    // (when runs reach that far).
    const bool far = maxLength >= 3;
    auto lineAlong = [&](int dx, int dy) {
        const bool before = same(-dx, -dy);
        const bool after = same(dx, dy);
        return (before && after) || (far && before && same(-2 * dx, -2 * dy)) ||
               (far && after && same(2 * dx, 2 * dy));
    };
    return lineAlong(1, 0) || lineAlong(0, 1);
}
