#pragma once

#include "game/battle/model/SpecialFruit.h"

// A special fruit made by a line of four; it clears a row or a column.
class SpecialFruitLine : public SpecialFruit {
public:
    static constexpr int kPriority = 2;
    ~SpecialFruitLine() override;

    RefPtr<GridGroup> analizeIrregularGridGroup(Fruit* other) override;

protected:
    SpecialFruitLine(FruitColor colour, int type, FruitGroup* group);
};
