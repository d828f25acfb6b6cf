#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/RecordControlTarget.h"
#include "game/battle/model/UMengDelegate.h"
#include "game/core/Event.h"

// The scoop item: the player removes one fruit (its grid is detonated).
class BattleUseScoopEvent : public Event_NS::Event,
                            public RecordControlTarget,
                            public UMengDelegate {
public:
    static RefPtr<BattleUseScoopEvent> create(Fruit* fruit);

    // For replay: the data is read from a record.
    BattleUseScoopEvent();
    explicit BattleUseScoopEvent(Fruit* fruit);
    ~BattleUseScoopEvent() override;

    Fruit* getFruit() const { return _fruit.get(); }

    void handle() override;
    void recordData(engine::VariantMap& record) override;
    bool decodeRecord(const engine::VariantMap& record) override;
    void excuteControl() override;
    void sendUMeng() override;

private:
    RefPtr<Fruit> _fruit;
};
