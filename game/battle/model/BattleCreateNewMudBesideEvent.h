/*
 * Declares an event that borrows its grid as a raw pointer, so the grid must outlive it, but
 * shares ownership of the mud it adds for later readers.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

class Mud;

// Mud spreads onto the grid and swallows its fruit.
class BattleCreateNewMudBesideEvent : public Event_NS::Event {
public:
    static RefPtr<BattleCreateNewMudBesideEvent> create(Grid* grid);

    explicit BattleCreateNewMudBesideEvent(Grid* grid);
    ~BattleCreateNewMudBesideEvent() override;

    Grid* getGrid() const { return _grid; }
    Mud* getMud() const { return _mud.get(); }

    void handle() override;

private:
    Grid* _grid = nullptr;
    RefPtr<Mud> _mud;
};
