#pragma once

#include "game/battle/model/FruitGroup.h"

// Fruits of one colour in one row or one column.
class FruitGroupLine : public FruitGroup {
public:
    enum Direction { kVertical = 0, kHorizontal = 1, kUnknown = 2 };

    FruitGroupLine();
    ~FruitGroupLine() override;

    virtual int getDirection() const { return _direction; }

    void removeFruits() override;
    Grid* getCenterGrid() override;
    bool checkRemovable() override { return _fruits.size() >= 3; }
    FruitGroupCombination combineWithLine(FruitGroupLine* line) override;
    FruitGroupCombination combineWithRightAngle(FruitGroupRightAngle* angle) override;
    RefPtr<SpecialFruit> analizeSpecialFruit() override;
    int analizeScore() override;
    void getRemoveableFruits(FruitList& out) override;
    void getRemovebleLines(FruitGroupLineList& out) override;
    FruitGroupLine* asLine() override { return this; }

    // Accepts a fruit of the line's colour in the line's row or column (and one it holds).
    bool addFruit(Fruit* fruit);
    // The next fruit of a straight walk from the line's first one, a grid further each time:
    // what addFruit accepts of it, without its checks for a repeat or a turn, which such a
    // walk cannot make.
    bool extendAlong(Fruit* fruit, Direction direction) {
        if (fruit->getColor() != _color) {
            return false;
        }
        _direction = direction;
        _fruits.emplace_back(fruit);
        return true;
    }
    // Back to a new line's state, keeping the list's storage: for reuse by the analysis.
    void clear();

private:
    int _direction = kUnknown;
};
