#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// A broken block leaves its grid: the top block is taken off and kept for the listeners.
class BattleBlockRemoveEvent : public Event_NS::Event {
public:
    static RefPtr<BattleBlockRemoveEvent> create(Grid* grid);

    explicit BattleBlockRemoveEvent(Grid* grid);
    ~BattleBlockRemoveEvent() override;

    Grid* getGrid() const { return _grid; }
    Block* getBlock() const { return _block.get(); }

    void handle() override;

private:
    Grid* _grid = nullptr;
    RefPtr<Block> _block;
};
