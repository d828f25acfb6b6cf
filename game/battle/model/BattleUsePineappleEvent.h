#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/RecordControlTarget.h"
#include "game/battle/model/UMengDelegate.h"
#include "game/core/Event.h"

class SpecialFruitMultiColor;

// The pineapple item: the player turns one fruit into a multi-colour fruit that waits for a swap.
class BattleUsePineappleEvent : public Event_NS::Event,
                                public RecordControlTarget,
                                public UMengDelegate {
public:
    static RefPtr<BattleUsePineappleEvent> create(Fruit* fruit);

    // For replay: the data is read from a record.
    BattleUsePineappleEvent();
    explicit BattleUsePineappleEvent(Fruit* fruit);
    ~BattleUsePineappleEvent() override;

    Fruit* getFruit() const { return _fruit.get(); }
    SpecialFruitMultiColor* getPineapple() const { return _pineapple.get(); }

    void handle() override;
    void recordData(engine::VariantMap& record) override;
    bool decodeRecord(const engine::VariantMap& record) override;
    void excuteControl() override;
    void sendUMeng() override;

private:
    RefPtr<Fruit> _fruit;
    RefPtr<SpecialFruitMultiColor> _pineapple;
};
