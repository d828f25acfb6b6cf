#pragma once

#include "game/battle/model/BattleModelTypes.h"

// The combinations of a special fruit swapped with another fruit, as one table: the row is
// the asked special fruit ("this"), the column the fruit it is asked about ("other").
class IrregularGridGroupTable {
public:
    static RefPtr<GridGroup> analize(SpecialFruit* self, Fruit* other);
};
