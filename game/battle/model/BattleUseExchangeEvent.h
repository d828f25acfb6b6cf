/*
 * Declares a control that is both an event and a recordable action, built either from two grids or
 * empty for decodeRecord() to fill.
 */
#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/RecordControlTarget.h"
#include "game/core/Event.h"

// The player swaps two neighbouring cells.
class BattleUseExchangeEvent : public Event_NS::Event, public RecordControlTarget {
public:
    static RefPtr<BattleUseExchangeEvent> create(Grid* moveGrid1, Grid* moveGrid2);

    // For replay: the data is read from a record.
    BattleUseExchangeEvent();
    BattleUseExchangeEvent(Grid* moveGrid1, Grid* moveGrid2);
    ~BattleUseExchangeEvent() override;

    Grid* getMoveGrid1() const { return _moveGrid1; }
    Grid* getMoveGrid2() const { return _moveGrid2; }

    void handle() override;
    void recordData(engine::VariantMap& record) override;
    bool decodeRecord(const engine::VariantMap& record) override;
    void excuteControl() override;

private:
    // Both are plain pointers and null after the default constructor; the event doesn't keep the
    // grids alive.
    Grid* _moveGrid1 = nullptr;
    Grid* _moveGrid2 = nullptr;
};
