/*
 * Gives the multicolour fruit its two effects: a swap is resolved by the irregular group table,
 * while a removal clears one randomly drawn colour through a same-colour group.
 */
#include "game/battle/model/SpecialFruitMultiColor.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/GridGroupSameColor.h"
#include "game/battle/model/IrregularGridGroupTable.h"

SpecialFruitMultiColor::SpecialFruitMultiColor(FruitGroup* group)
    : SpecialFruit(kElementId, kMultiColor, kMultiColorType, kPriority, group) {}

SpecialFruitMultiColor::~SpecialFruitMultiColor() = default;

RefPtr<GridGroup> SpecialFruitMultiColor::analizeIrregularGridGroup(Fruit* other) {
    return IrregularGridGroupTable::analize(this, other);
}

RefPtr<GridGroup> SpecialFruitMultiColor::createRemoveGroup() {
    // Set off by another detonation, it takes a colour its battle draws.
    Battle* battle = getGrid() ? getGrid()->getBattle() : nullptr;
    // The colour is drawn anew on each call from the host of the battle that owns the grid;
    // without a grid or battle it falls back to 0.
    const int color = battle ? battle->getHost().getRandomFruitColor() : 0;
    return GridGroupSameColor::create(getGrid(), nullptr, color,
                                      GridGroupSameColor::kConvertionNone);
}
