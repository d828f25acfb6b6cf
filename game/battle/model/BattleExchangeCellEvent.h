#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The cells of two grids change places.
class BattleExchangeCellEvent : public Event_NS::Event {
public:
    static RefPtr<BattleExchangeCellEvent> create(Grid* moveGrid1, Grid* moveGrid2);

    // For replay: the data is read from a record.
    BattleExchangeCellEvent();
    BattleExchangeCellEvent(Grid* moveGrid1, Grid* moveGrid2);
    ~BattleExchangeCellEvent() override;

    Grid* getMoveGrid1() const { return _moveGrid1; }
    Grid* getMoveGrid2() const { return _moveGrid2; }

    void handle() override;

private:
    Grid* _moveGrid1 = nullptr;
    Grid* _moveGrid2 = nullptr;
};
