/*
 * Holds what both line directions share: id, priority and the table lookup for swaps. The
 * direction is kept in the type, not in the element id.
 */
#include "game/battle/model/SpecialFruitLine.h"

#include "game/battle/model/GridGroup.h"
#include "game/battle/model/IrregularGridGroupTable.h"

SpecialFruitLine::SpecialFruitLine(FruitColor colour, int type, FruitGroup* group)
    : SpecialFruit(kFruitIdBase + colour, colour, type, kPriority, group) {}

SpecialFruitLine::~SpecialFruitLine() = default;

RefPtr<GridGroup> SpecialFruitLine::analizeIrregularGridGroup(Fruit* other) {
    return IrregularGridGroupTable::analize(this, other);
}
