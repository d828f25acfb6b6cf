#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A multi-colour fruit turns the fruit of a grid into a special fruit; it appears after a short
// delay.
class BattleFruitConvertByPineappleEvent : public Event_NS::Event {
public:
    static constexpr float kConvertionDelay = 0.6f;
    static RefPtr<BattleFruitConvertByPineappleEvent> create(Grid* convertGrid, Grid* pineappleGrid,
                                                             SpecialFruit* convertToFruit);

    BattleFruitConvertByPineappleEvent(Grid* convertGrid, Grid* pineappleGrid,
                                       SpecialFruit* convertToFruit);
    ~BattleFruitConvertByPineappleEvent() override;

    Grid* getConvertGrid() const { return _convertGrid.get(); }
    Grid* getPineappleGrid() const { return _pineappleGrid.get(); }
    SpecialFruit* getConvertToFruit() const { return _convertToFruit.get(); }
    Fruit* getPreFruit() const { return _preFruit.get(); }

    void handle() override;

private:
    // Retained: the conversions of one colour are spread over seconds and may outlast the battle.
    RefPtr<Grid> _convertGrid;
    RefPtr<Grid> _pineappleGrid;
    RefPtr<SpecialFruit> _convertToFruit;
    RefPtr<Fruit> _preFruit;
};
