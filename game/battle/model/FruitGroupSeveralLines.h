/*
 * Declares a group that owns a growing list of right angles. The combine methods extend that list
 * through one shared helper, and the other operations are answered from the angles at the time of
 * the call.
 */
#pragma once

#include "game/battle/model/FruitGroup.h"

// Several crossings of lines joined into one shape.
class FruitGroupSeveralLines : public FruitGroup {
public:
    FruitGroupSeveralLines(FruitGroupRightAngle* angle1, FruitGroupRightAngle* angle2);
    ~FruitGroupSeveralLines() override;

    // The angles' fruits in angle order, each fruit once; rebuilt on every call.
    const FruitList& getFruits() override;
    void removeFruits() override;
    Grid* getCenterGrid() override;
    bool checkRemovable() override;
    FruitGroupCombination combineWithLine(FruitGroupLine* line) override;
    FruitGroupCombination combineWithRightAngle(FruitGroupRightAngle* angle) override;
    RefPtr<SpecialFruit> analizeSpecialFruit() override;
    int analizeScore() override;
    void getRemoveableFruits(FruitList& out) override;
    void getRemovebleLines(FruitGroupLineList& out) override;
    FruitGroupSeveralLines* asSeveralLines() override { return this; }

    const std::vector<RefPtr<FruitGroupRightAngle>>& getAngles() const { return _angles; }

private:
    // The body stands in the .cpp file, so only code there can instantiate it.
    template <typename Combine>
    FruitGroupCombination combineThroughAngles(Combine combine);
    FruitGroupRightAngle* getFirstRemovableAngle() const;

    // Starts with the two constructor angles; combining only appends, and an angle is not added
    // twice.
    std::vector<RefPtr<FruitGroupRightAngle>> _angles;
};
