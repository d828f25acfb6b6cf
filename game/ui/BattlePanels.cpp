#include "game/ui/BattlePanels.h"

#include "engine/base/Log.h"
#include "engine/base/SingletonRef.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/ui/Rearrange.h"

namespace {
// Not released at exit (see CompositionRoot::shutdown).
engine::SingletonRef<BattlePanels>& installed() {
    static engine::SingletonRef<BattlePanels> panels;
    return panels;
}
} // namespace

BattlePanels* BattlePanels::getInstance() {
    return installed().getOrCreate([] { return new BattlePanels; });
}

void BattlePanels::install(engine::RefPtr<BattlePanels> panels) {
    installed().replace(panels.get());
}

void BattlePanels::endWithoutSecondChance(const char* panel) {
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
