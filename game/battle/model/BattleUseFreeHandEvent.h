#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/RecordControlTarget.h"
#include "game/battle/model/UMengDelegate.h"
#include "game/core/Event.h"

// The free-hand item: the player swaps any two fruits of the board.
class BattleUseFreeHandEvent : public Event_NS::Event,
                               public RecordControlTarget,
                               public UMengDelegate {
public:
    static RefPtr<BattleUseFreeHandEvent> create(Fruit* fruit1, Fruit* fruit2);

    // For replay: the data is read from a record.
    BattleUseFreeHandEvent();
    BattleUseFreeHandEvent(Fruit* fruit1, Fruit* fruit2);
    ~BattleUseFreeHandEvent() override;

    Fruit* getFruit1() const { return _fruit1.get(); }
    Fruit* getFruit2() const { return _fruit2.get(); }

    void handle() override;
    void recordData(engine::VariantMap& record) override;
    bool decodeRecord(const engine::VariantMap& record) override;
    void excuteControl() override;
    void sendUMeng() override;

private:
    RefPtr<Fruit> _fruit1;
    RefPtr<Fruit> _fruit2;
};
