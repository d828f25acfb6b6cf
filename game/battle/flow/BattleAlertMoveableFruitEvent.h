#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/Event.h"

// Hint: the fruits of one possible move, for the scene to show. The list is a copy.
class BattleAlertMoveableFruitEvent : public Event_NS::Event {
public:
    static RefPtr<BattleAlertMoveableFruitEvent> create(const FruitList& moveableFruits);

    explicit BattleAlertMoveableFruitEvent(const FruitList& moveableFruits);
    ~BattleAlertMoveableFruitEvent() override;

    const FruitList& getMoveableFruits() const { return _moveableFruits; }

    void handle() override;

private:
    FruitList _moveableFruits;
};
