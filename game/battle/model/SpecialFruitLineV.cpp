/*
 * Supplies the column detonation, centred on the grid the fruit occupies when it goes off, not
 * where it was made.
 */
#include "game/battle/model/SpecialFruitLineV.h"

#include "game/battle/model/GridGroupLineV.h"

SpecialFruitLineV::SpecialFruitLineV(FruitColor colour, FruitGroup* group)
    : SpecialFruitLine(colour, kLineV, group) {}

SpecialFruitLineV::~SpecialFruitLineV() = default;

RefPtr<GridGroup> SpecialFruitLineV::createRemoveGroup() {
    return GridGroupLineV::create(getGrid(), nullptr, 1);
}
