/*
 * Declares an event that borrows its grid as a raw pointer, so the grid must outlive it, but
 * shares ownership of the block, which stays readable after handling.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

class PurpleCirrus;

// A purple vine grows onto the grid and locks its fruit.
class BattleCreateNewCirrusEvent : public Event_NS::Event {
public:
    static RefPtr<BattleCreateNewCirrusEvent> create(Grid* grid);

    explicit BattleCreateNewCirrusEvent(Grid* grid);
    ~BattleCreateNewCirrusEvent() override;

    Grid* getGrid() const { return _grid; }
    PurpleCirrus* getPurpleCirrus() const { return _purpleCirrus.get(); }

    void handle() override;

private:
    Grid* _grid = nullptr;
    RefPtr<PurpleCirrus> _purpleCirrus;
};
