/*
 * Declares an event that shares ownership of its group through a RefPtr, so getGridGroup() stays
 * valid for as long as the event lives.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A detonation group goes off.
class BattleRemoveGridsGroupEvent : public Event_NS::Event {
public:
    static RefPtr<BattleRemoveGridsGroupEvent> create(GridGroup* gridGroup);

    explicit BattleRemoveGridsGroupEvent(GridGroup* gridGroup);
    ~BattleRemoveGridsGroupEvent() override;

    GridGroup* getGridGroup() const { return _gridGroup.get(); }

    void handle() override;

private:
    RefPtr<GridGroup> _gridGroup;
};
