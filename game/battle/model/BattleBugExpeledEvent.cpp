/*
 * Removes a bug from the board in a fixed order: the host is told, the grid is emptied and reset,
 * then the score change is posted.
 */
#include "game/battle/model/BattleBugExpeledEvent.h"

#include "engine/base/Log.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/Grid.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"

BattleBugExpeledEvent::BattleBugExpeledEvent(Bug* bug) : _bug(bug) {}

BattleBugExpeledEvent::~BattleBugExpeledEvent() = default;

RefPtr<BattleBugExpeledEvent> BattleBugExpeledEvent::create(Bug* bug) {
    return engine::makeAutoreleased<BattleBugExpeledEvent>(bug);
}

void BattleBugExpeledEvent::handle() {
    Grid* grid = _bug ? _bug->getGrid() : nullptr;
    // The bug's own grid pointer is not enough: if that grid now holds another cell, going on
    // would clear the wrong one.
    if (!grid || grid->getCell() != _bug.get()) {
        ORCHARD_LOGW("BattleEvents", "bug expelled from no grid; ignored");
        return;
    }
    // Without a running battle only this report is skipped; the grid is still emptied.
    if (BattleHost* host = Battle::getRunningHost()) {
        host->onBugExpeled(_bug);
    }
    grid->setCell(nullptr);
    grid->reset(true);
    Event_NS::EventCenter::post<BattleScoreChangeEvent>(
        Constant::getInstance()->getBugRemoveScore(), grid);
}
