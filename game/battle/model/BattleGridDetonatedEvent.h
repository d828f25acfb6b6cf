#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A grid goes off: its fruit is removed by the detonation (a special fruit sets off its own area)
// and its top block takes one hit.
class BattleGridDetonatedEvent : public Event_NS::Event {
public:
    static RefPtr<BattleGridDetonatedEvent> create(Grid* grid, GridGroup* gridGroup);

    BattleGridDetonatedEvent(Grid* grid, GridGroup* gridGroup);
    ~BattleGridDetonatedEvent() override;

    Grid* getGrid() const { return _grid; }
    GridGroup* getGridGroup() const { return _gridGroup.get(); }

    void handle() override;

private:
    Grid* _grid = nullptr;
    RefPtr<GridGroup> _gridGroup;
};
