#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A block that fills its grid was put on a fruit: the fruit is swallowed and the grid emptied.
class BattleFruitSwallowedEvent : public Event_NS::Event {
public:
    static RefPtr<BattleFruitSwallowedEvent> create(Grid* grid);

    explicit BattleFruitSwallowedEvent(Grid* grid);
    ~BattleFruitSwallowedEvent() override;

    Grid* getGrid() const { return _grid; }
    Fruit* getFruit() const { return _fruit.get(); }

    void handle() override;

private:
    Grid* _grid = nullptr;
    RefPtr<Fruit> _fruit;
};
