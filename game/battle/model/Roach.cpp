#include "game/battle/model/Roach.h"

#include "game/battle/flow/BattleResetBlocksEvent.h"
#include "game/battle/flow/BattleRoachMoveEvent.h"
#include "game/core/EventCenter.h"
#include "game/core/Random.h"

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
    if (candidates.empty()) {
        return;
    }
    Grid* target = candidates[static_cast<size_t>(getRandom(static_cast<int>(candidates.size())))];
    BattleRoachMoveEvent::create(this, target)->happen();
}
