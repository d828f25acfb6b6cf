#pragma once

#include "game/battle/model/SpecialFruitLine.h"

// A line special fruit that clears its column when it is removed.
class SpecialFruitLineV : public SpecialFruitLine {
public:
    SpecialFruitLineV(FruitColor colour, FruitGroup* group);
    ~SpecialFruitLineV() override;

protected:
    RefPtr<GridGroup> createRemoveGroup() override;
};
