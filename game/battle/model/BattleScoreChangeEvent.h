#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The score changes by an amount, multiplied by the combo when the event is made, shown at a grid.
class BattleScoreChangeEvent : public Event_NS::Event {
public:
    static RefPtr<BattleScoreChangeEvent> create(int changeScore, Grid* centerGrid);

    BattleScoreChangeEvent(int changeScore, Grid* centerGrid);
    ~BattleScoreChangeEvent() override;

    int getChangeScore() const { return _changeScore; }
    Grid* getCenterGrid() const { return _centerGrid.get(); }

    void handle() override;

private:
    int _changeScore = 0;
    // Retained: a delayed score may land after its battle has ended.
    RefPtr<Grid> _centerGrid;
};
