/*
 * Declares a report of one target's new count, filled at construction and read through getters.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A removal target entry changed its remaining count.
class BattleRemainderTargetChangeEvent : public Event_NS::Event {
public:
    static RefPtr<BattleRemainderTargetChangeEvent> create(int targetIndex, int remainderCount,
                                                           Grid* sourceGrid);

    BattleRemainderTargetChangeEvent(int targetIndex, int remainderCount, Grid* sourceGrid);
    ~BattleRemainderTargetChangeEvent() override;

    int getTargetIndex() const { return _targetIndex; }
    int getRemainderCount() const { return _remainderCount; }
    Grid* getSourceGrid() const { return _sourceGrid; }

    void handle() override;

private:
    int _targetIndex = 0;
    int _remainderCount = 0;
    // A plain pointer: the event doesn't keep the grid alive, so code that holds the event longer
    // must not outlive the grid.
    Grid* _sourceGrid = nullptr;
};
