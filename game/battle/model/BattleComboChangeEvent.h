#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// Changes the combo: -1 raises it by one, -2 leaves it, any other value sets it; it never exceeds
// the maximum combo.
class BattleComboChangeEvent : public Event_NS::Event {
public:
    static constexpr int kRaise = -1;
    static constexpr int kKeep = -2;
    static RefPtr<BattleComboChangeEvent> create(int changeNum);

    explicit BattleComboChangeEvent(int changeNum);
    ~BattleComboChangeEvent() override;

    int getChangeNum() const { return _changeNum; }

    void handle() override;

private:
    int _changeNum = 0;
};
