#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A move left at the end of a won level becomes a line special fruit of the fruit's colour, counts
// as a move used and scores.
class BattleConvertRemainderStepEvent : public Event_NS::Event {
public:
    static constexpr float kConvertionDelay = 0.6f;
    static RefPtr<BattleConvertRemainderStepEvent> create(Grid* convertGrid);

    explicit BattleConvertRemainderStepEvent(Grid* convertGrid);
    ~BattleConvertRemainderStepEvent() override;

    Grid* getConvertGrid() const { return _convertGrid.get(); }
    Fruit* getPreFruit() const { return _preFruit.get(); }

    void handle() override;

private:
    // Retained: the remaining moves are converted one after another, after delays.
    RefPtr<Grid> _convertGrid;
    RefPtr<Fruit> _preFruit;
};
