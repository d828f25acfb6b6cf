#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// The battle's control is replaced by a control of another type (an item chosen or left).
class BattleChangeControlEvent : public Event_NS::Event {
public:
    static RefPtr<BattleChangeControlEvent> create(int controlType);

    explicit BattleChangeControlEvent(int controlType);
    ~BattleChangeControlEvent() override;

    int getControlType() const { return _controlType; }
    int getPreControlType() const { return _preControlType; }

    void handle() override;

private:
    int _controlType = 0;
    int _preControlType = 0;
};
