#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A new fruit takes the place of the fruit of a grid (a special fruit made by a match, an item or a
// conversion).
class BattleFruitConvertionEvent : public Event_NS::Event {
public:
    static RefPtr<BattleFruitConvertionEvent> create(Grid* convertGrid, Fruit* convertToFruit);

    BattleFruitConvertionEvent(Grid* convertGrid, Fruit* convertToFruit);
    ~BattleFruitConvertionEvent() override;

    Grid* getConvertGrid() const { return _convertGrid.get(); }
    Fruit* getConvertToFruit() const { return _convertToFruit.get(); }
    Fruit* getPrevioursFruit() const { return _previoursFruit.get(); }

    void handle() override;

private:
    // Retained: a delayed conversion may land after its battle has ended.
    RefPtr<Grid> _convertGrid;
    RefPtr<Fruit> _convertToFruit;
    RefPtr<Fruit> _previoursFruit;
};
