#include "game/battle/model/Roach.h"

#include "game/battle/model/BattleResetBlocksEvent.h"
#include "game/battle/model/BattleRoachMoveEvent.h"
#include "game/core/EventCenter.h"

Roach::Roach() : LockContainer(kElementId) {
    Event_NS::EventCenter::getInstance()->addObserver(this, &Roach::onResetBlocksEventHappened);
}

Roach::~Roach() = default;

void Roach::onResetBlocksEventHappened(BattleResetBlocksEvent*) {
    // A cockroach that was hit down may still be held by an event; it no longer walks.
    if (!getIsAtTop() || !getGrid()) {
        return;
    }
    GridPtrList candidates;
    getBlockResetableGridsBeside(candidates);
    if (Grid* target = drawGrid(candidates)) {
        BattleRoachMoveEvent::create(this, target)->happen();
    }
}
