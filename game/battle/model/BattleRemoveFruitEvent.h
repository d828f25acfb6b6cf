#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A fruit is removed by a match (0), a detonation (1) or silently as part of a combination (2). A
// fruit kept by a locking block stays and the flag of this event stays false.
class BattleRemoveFruitEvent : public Event_NS::Event {
public:
    enum FruitRemoveType { kRemoveByMatch = 0, kRemoveByDetonation = 1, kRemoveByCombination = 2 };
    static RefPtr<BattleRemoveFruitEvent> create(Fruit* fruit, int removeType,
                                                 GridGroup* gridGroup);

    BattleRemoveFruitEvent(Fruit* fruit, int removeType, GridGroup* gridGroup);
    ~BattleRemoveFruitEvent() override;

    Fruit* getFruit() const { return _fruit.get(); }
    int getRemoveType() const { return _removeType; }
    GridGroup* getGridGroup() const { return _gridGroup.get(); }
    bool getIsFruitRemoved() const { return _isFruitRemoved; }

    void handle() override;

private:
    RefPtr<Fruit> _fruit;
    int _removeType = 0;
    RefPtr<GridGroup> _gridGroup;
    bool _isFruitRemoved = false;
};
