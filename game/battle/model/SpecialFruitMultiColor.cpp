/*
 * Supplies the one-colour detonation and leaves swap combinations to the shared table. Its element
 * id is fixed, as there is no colour to add to it.
 */
#include "game/battle/model/SpecialFruitMultiColor.h"

#include "game/battle/model/BattleSeams.h"
#include "game/battle/model/GridGroupSameColor.h"
#include "game/battle/model/IrregularGridGroupTable.h"

SpecialFruitMultiColor::SpecialFruitMultiColor(FruitGroup* group)
    : SpecialFruit(kElementId, kMultiColor, kMultiColorType, kPriority, group) {}

SpecialFruitMultiColor::~SpecialFruitMultiColor() = default;

RefPtr<GridGroup> SpecialFruitMultiColor::analizeIrregularGridGroup(Fruit* other) {
    return IrregularGridGroupTable::analize(this, other);
}

RefPtr<GridGroup> SpecialFruitMultiColor::createRemoveGroup() {
    // The colour is drawn on each call, when the fruit goes off, so it is not known beforehand.
    return GridGroupSameColor::create(getGrid(), nullptr, BattleSeams::randomFruitColor(),
                                      GridGroupSameColor::kConvertionNone);
}
