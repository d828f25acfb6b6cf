#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A matched group scores at its centre grid, then its fruits are removed in the group's order.
class BattleRemoveFruitGroupEvent : public Event_NS::Event {
public:
    static RefPtr<BattleRemoveFruitGroupEvent> create(FruitGroup* fruitGroup);

    explicit BattleRemoveFruitGroupEvent(FruitGroup* fruitGroup);
    ~BattleRemoveFruitGroupEvent() override;

    FruitGroup* getFruitGroup() const { return _fruitGroup.get(); }

    void handle() override;

private:
    RefPtr<FruitGroup> _fruitGroup;
};
