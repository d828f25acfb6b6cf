#pragma once

#include "game/battle/model/FruitGroup.h"

// Two lines of different directions that share one fruit: an L, a T or a cross.
class FruitGroupRightAngle : public FruitGroup {
public:
    FruitGroupRightAngle(FruitGroupLine* line1, FruitGroupLine* line2, Fruit* crossFruit);
    ~FruitGroupRightAngle() override;

    // Line 1's fruits without the cross fruit, line 2's without it, then the cross fruit;
    // rebuilt on every call since the lines may have grown.
    const FruitList& getFruits() override;
    void removeFruits() override;
    Grid* getCenterGrid() override;
    bool checkRemovable() override;
    FruitGroupCombination combineWithLine(FruitGroupLine* line) override;
    FruitGroupCombination combineWithRightAngle(FruitGroupRightAngle* other) override;
    RefPtr<SpecialFruit> analizeSpecialFruit() override;
    int analizeScore() override;
    void getRemoveableFruits(FruitList& out) override;
    void getRemovebleLines(FruitGroupLineList& out) override;
    FruitGroupRightAngle* asRightAngle() override { return this; }

    FruitGroupLine* getLine1() const { return _line1.get(); }
    FruitGroupLine* getLine2() const { return _line2.get(); }
    Fruit* getCrossFruit() const { return _crossFruit; }

private:
    // The second step of combining two angles: `first` is what taking one of the other's
    // lines did.
    FruitGroupCombination combineWithSecond(const FruitGroupCombination& first,
                                            FruitGroupLine* second);

    RefPtr<FruitGroupLine> _line1;
    RefPtr<FruitGroupLine> _line2;
    Fruit* _crossFruit;
};
