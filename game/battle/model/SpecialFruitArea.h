#pragma once

#include "game/battle/model/SpecialFruit.h"

// A special fruit made by an L or T of two lines of three; it clears a diamond around it.
class SpecialFruitArea : public SpecialFruit {
public:
    static constexpr int kPriority = 1;
    static constexpr int kRemoveRadius = 3;

    SpecialFruitArea(FruitColor colour, FruitGroup* group);
    ~SpecialFruitArea() override;

    RefPtr<GridGroup> analizeIrregularGridGroup(Fruit* other) override;

protected:
    RefPtr<GridGroup> createRemoveGroup() override;
};
