/*
 * Supplies the diamond detonation and leaves swap combinations to the shared table. The element id
 * holds the colour but not the type, so it alone does not tell this fruit from a line fruit.
 */
#include "game/battle/model/SpecialFruitArea.h"

#include "game/battle/model/GridGroupArea.h"
#include "game/battle/model/IrregularGridGroupTable.h"

SpecialFruitArea::SpecialFruitArea(FruitColor colour, FruitGroup* group)
    : SpecialFruit(kFruitIdBase + colour, colour, kArea, kPriority, group) {}

SpecialFruitArea::~SpecialFruitArea() = default;

RefPtr<GridGroup> SpecialFruitArea::analizeIrregularGridGroup(Fruit* other) {
    return IrregularGridGroupTable::analize(this, other);
}

RefPtr<GridGroup> SpecialFruitArea::createRemoveGroup() {
    return GridGroupArea::create(getGrid(), nullptr, kRemoveRadius);
}
