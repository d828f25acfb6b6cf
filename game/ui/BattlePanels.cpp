/*
 * Answers the requests of a battle that has no panels of its own: lost moves or time end it at
 * once, a dead board opens the shared Rearrange panel, and an item shop request is only logged.
 */
#include "game/ui/BattlePanels.h"

#include "engine/base/Log.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/ui/Rearrange.h"

BattlePanels* BattlePanels::fallback() {
    // Never released: battles made during exit handlers may still ask for it.
    static BattlePanels* const panels = new BattlePanels;
    return panels;
}

void BattlePanels::endWithoutSecondChance(const char* panel) {
    // One flag serves both offers: after a log for moves, a later one for time is silent, yet the
    // event still happens each time.
    static bool logged = false;
    if (!logged) {
        logged = true;
        ORCHARD_LOGW("BattlePanels",
                     "no second-chance panel (%s) is installed; the battle ends lost", panel);
    }
    FightProcessOverEvent::create(false)->happen();
}

void BattlePanels::popBuyMove() {
    endWithoutSecondChance("ReliveMove.json");
}

void BattlePanels::popBuyTime() {
    endWithoutSecondChance("ReliveTime.json");
}

void BattlePanels::popRearrange() {
    Rearrange::getInstance()->open();
}

void BattlePanels::popItemShop(int itemId) {
    static bool logged = false;
    if (!logged) {
        logged = true;
        ORCHARD_LOGW("BattlePanels", "no item shop is installed (item %d); nothing opens", itemId);
    }
}
