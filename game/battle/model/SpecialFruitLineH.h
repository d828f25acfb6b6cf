#pragma once

#include "game/battle/model/SpecialFruitLine.h"

// A line special fruit that clears its row when it is removed.
class SpecialFruitLineH : public SpecialFruitLine {
public:
    SpecialFruitLineH(FruitColor colour, FruitGroup* group);
    ~SpecialFruitLineH() override;

protected:
    RefPtr<GridGroup> createRemoveGroup() override;
};
