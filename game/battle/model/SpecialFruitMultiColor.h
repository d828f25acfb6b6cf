#pragma once

#include "game/battle/model/SpecialFruit.h"

// The special fruit of a line of five: it has no colour of its own (7), never joins a line,
// and clears every fruit of one colour.
class SpecialFruitMultiColor : public SpecialFruit {
public:
    static constexpr unsigned kElementId = 1140;
    static constexpr int kPriority = 0;

    explicit SpecialFruitMultiColor(FruitGroup* group);
    ~SpecialFruitMultiColor() override;

    RefPtr<GridGroup> analizeIrregularGridGroup(Fruit* other) override;

protected:
    // Set off by another detonation, it clears a colour the level draws at random.
    RefPtr<GridGroup> createRemoveGroup() override;
};
