#pragma once

#include "engine/base/Variant.h"
#include "game/battle/model/BattleControl.h"
#include "game/core/EventObserver.h"

class BattleStateChangeEvent;
class BattleWaitMoveEvent;

// Plays a recorded battle: touches do nothing; whenever the battle waits for a move while it
// is playing, the next recorded action is posted. When the records run out, or one of them no
// longer fits the board, the player takes over with the swap control.
class BattleControlReplay : public BattleControl, public Event_NS::EventObserver {
public:
    BattleControlReplay();
    ~BattleControlReplay() override;

    void onCellSelected(MoveableCell*) override {}
    void process();

private:
    void onBattleWaitMoveEventHappened(BattleWaitMoveEvent* event);
    void onBattleStateChangeEventHappened(BattleStateChangeEvent* event);
    // What posting one record did: its action ended the wait for a move, or left the battle
    // waiting (a pineapple), or the record was skipped (unknown type), or it did not fit.
    enum class Outcome { kWaitEnds, kWaitGoesOn, kSkipped, kBroken };
    Outcome playRecord(const engine::VariantMap& record);
    // Answers false when the records ran out or broke before an action ended the wait.
    bool playUntilTheWaitEnds();

    bool _isProcessing = false;
};
