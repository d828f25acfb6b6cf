/*
 * Supplies the row detonation, centred on the grid the fruit occupies when it goes off, not where
 * it was made.
 */
#include "game/battle/model/SpecialFruitLineH.h"

#include "game/battle/model/GridGroupLineH.h"

SpecialFruitLineH::SpecialFruitLineH(FruitColor colour, FruitGroup* group)
    : SpecialFruitLine(colour, kLineH, group) {}

SpecialFruitLineH::~SpecialFruitLineH() = default;

RefPtr<GridGroup> SpecialFruitLineH::createRemoveGroup() {
    return GridGroupLineH::create(getGrid(), nullptr, 1);
}
