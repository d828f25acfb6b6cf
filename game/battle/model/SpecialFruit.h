#pragma once

#include "game/battle/model/Fruit.h"

// A fruit that sets off an area when it is removed and combines with another fruit when the
// two are swapped. The lower priority wins when one match could make several.
class SpecialFruit : public Fruit {
public:
    ~SpecialFruit() override;

    virtual int getPriority() const { return _priority; }
    // The match that made this fruit, or none for one made any other way. The fruit keeps the
    // group alive: the analysis that made it is dropped long before the fruit goes off.
    virtual FruitGroup* getRegularGroup() const;
    virtual RefPtr<GridGroup> analizeIrregularGridGroup(Fruit* other) = 0;

    // Sets the removed flag, then detonates this fruit's own area around its grid.
    void playRemoveEffect() override;

protected:
    SpecialFruit(unsigned id, FruitColor colour, int type, int priority, FruitGroup* group);
    // The group this fruit sets off when removed, centred on its grid.
    virtual RefPtr<GridGroup> createRemoveGroup() = 0;

private:
    const int _priority;
    RefPtr<FruitGroup> _regularGroup;
};
