/*
 * Chooses which group of grids a swap of two fruits affects. analize sorts both fruits into kinds,
 * uses the kinds as row and column of a table of maker functions, and calls the maker found there.
 * A null result means that the pair has no special combination.
 */
#include "game/battle/model/IrregularGridGroupTable.h"

#include "game/battle/model/GridGroupArea.h"
#include "game/battle/model/GridGroupCross.h"
#include "game/battle/model/GridGroupSameColor.h"
#include "game/battle/model/GridGroupWholeWorld.h"
#include "game/battle/model/SpecialFruit.h"

#include <array>

namespace {

// The values are indexes into kTable, so their order must match its rows and columns. kPlain stays
// last because it has a column but no row.
enum Kind { kLine = 0, kArea = 1, kMulti = 2, kPlain = 3 };

Kind kindOf(const Fruit* fruit) {
    switch (fruit->getType()) {
    case Fruit::kLineH:
    case Fruit::kLineV:
        return kLine;
    case Fruit::kArea:
        return kArea;
    case Fruit::kMultiColorType:
        return kMulti;
    default:
        return kPlain;
    }
}

using Make = RefPtr<GridGroup> (*)(SpecialFruit* self, Fruit* other);

RefPtr<GridGroup> none(SpecialFruit*, Fruit*) {
    return nullptr;
}

template <int Width>
RefPtr<GridGroup> cross(SpecialFruit* self, Fruit* other) {
    // Width is 1 for two line fruits and 3 for a line fruit with an area fruit, whichever of them
    // is asked.
    return GridGroupCross::create(self->getGrid(), other->getGrid(), Width);
}

RefPtr<GridGroup> bigArea(SpecialFruit* self, Fruit* other) {
    return GridGroupArea::create(self->getGrid(), other->getGrid(), 4);
}

// The multi-colour fruit is the other one: it converts the fruits of this fruit's colour.
template <int Convertion>
RefPtr<GridGroup> convertMine(SpecialFruit* self, Fruit* other) {
    // The grid of the multi-colour fruit goes first, as in convertOthers. A line fruit of colour 2
    // therefore gives the same arguments whichever fruit is asked: the multi-colour grid, the line
    // fruit's grid and colour 2.
    return GridGroupSameColor::create(other->getGrid(), self->getGrid(), self->getColor(),
                                      Convertion);
}

// This is the multi-colour fruit: it converts or detonates the other fruit's colour.
template <int Convertion>
RefPtr<GridGroup> convertOthers(SpecialFruit* self, Fruit* other) {
    return GridGroupSameColor::create(self->getGrid(), other->getGrid(), other->getColor(),
                                      Convertion);
}

RefPtr<GridGroup> wholeWorld(SpecialFruit* self, Fruit* other) {
    return GridGroupWholeWorld::create(self->getGrid(), other->getGrid());
}

constexpr int kToLines = GridGroupSameColor::kConvertionLine;
constexpr int kToAreas = GridGroupSameColor::kConvertionArea;
constexpr int kDetonate = GridGroupSameColor::kConvertionNone;

// Rows: this = line, area, multi-colour. Columns: other = line, area, multi-colour, plain.
constexpr std::array<std::array<Make, 4>, 3> kTable = {{
    {cross<1>, cross<3>, convertMine<kToLines>, none},
    {cross<3>, bigArea, convertMine<kToAreas>, none},
    {convertOthers<kToLines>, convertOthers<kToAreas>, wholeWorld, convertOthers<kDetonate>},
}};

} // namespace

RefPtr<GridGroup> IrregularGridGroupTable::analize(SpecialFruit* self, Fruit* other) {
    if (!self || !other) {
        return nullptr;
    }
    const Kind row = kindOf(self);
    // The table has only three rows, so a plain kind must be turned away before it is used as a
    // row index; as a column it is valid.
    if (row == kPlain) {
        return nullptr;
    }
    return kTable[row][kindOf(other)](self, other);
}
