/*
 * Connects the economy to the save system and the purchase grants. For each save table it
 * registers a factory that builds an object from a row's key, and it names the event classes that
 * lead to a save. install() sets all of this up, and uninstall() takes back the factories and the
 * grants.
 */
#include "game/economy/EconomyRegistration.h"

#include "engine/base/Log.h"
#include "game/data/SaveDataTargetRef.h"
#include "game/data/SaveDocumentManager.h"
#include "game/economy/Activity.h"
#include "game/economy/ActivityProgressChangeEvent.h"
#include "game/economy/Buff.h"
#include "game/economy/Item.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerBuffEffectEvent.h"
#include "game/economy/PlayerBuffRemoveEvent.h"
#include "game/economy/PlayerEnergyChangeEvent.h"
#include "game/economy/PlayerItemCountChangeEvent.h"
#include "game/economy/PlayerLevelChangeEvent.h"
#include "game/economy/PlayerMoneyChangeEvent.h"
#include "game/economy/PurchaseGrants.h"

namespace {

// A second player row would tick its own energy clock into the one player's energy.
SaveDataTargetRef createPlayer(int key) {
    // The key is the only thing known at this point, so a wrong row is turned away before any
    // Player is built.
    if (key != Player::kPlayerId) {
        ORCHARD_LOGW("economy", "saved player %d is not the player: skipped", key);
        return {};
    }
    return SaveDataTargetRef::of(engine::makeRef<Player>(key));
}

void registerSaveKinds() {
    SaveDataTarget::registerSaveDataTargetKind(Player::kSaveTable, &createPlayer);
    SaveDataTarget::registerSaveDataTargetKind(Item::kSaveTable, [](int key) {
        return SaveDataTargetRef::of(engine::makeRef<Item>(key));
    });
    // The row key is the buff's type. createBuffFromSave() returns null for an unknown type, so a
    // row of that kind produces no buff.
    SaveDataTarget::registerSaveDataTargetKind(Buff::kSaveTable, [](int key) {
        return SaveDataTargetRef::of(Buff::createBuffFromSave(key));
    });
    SaveDataTarget::registerSaveDataTargetKind(Activity::kSaveTable, [](int key) {
        return SaveDataTargetRef::of(engine::makeRef<Activity>(key));
    });
}

// Events that change saved state belong here. BuffReminderTimeChangeEvent is left out: it fires as
// the seconds pass and changes nothing stored, since the time left follows from a buff's saved
// start and duration.
void registerSaveEvents() {
    SaveDocumentManager::addSaveEventClass<PlayerEnergyChangeEvent>();
    SaveDocumentManager::addSaveEventClass<PlayerItemCountChangeEvent>();
    SaveDocumentManager::addSaveEventClass<PlayerLevelChangeEvent>();
    SaveDocumentManager::addSaveEventClass<PlayerMoneyChangeEvent>();
    SaveDocumentManager::addSaveEventClass<PlayerBuffEffectEvent>();
    SaveDocumentManager::addSaveEventClass<PlayerBuffRemoveEvent>();
    SaveDocumentManager::addSaveEventClass<ActivityProgressChangeEvent>();
}

} // namespace

void EconomyRegistration::install() {
    registerSaveKinds();
    registerSaveEvents();
    PurchaseGrants::install();
}

void EconomyRegistration::uninstall() {
    // This list has to match the tables in registerSaveKinds(). A kind added there but not here
    // would keep its factory after uninstall().
    for (const char* kind :
         {Player::kSaveTable, Item::kSaveTable, Buff::kSaveTable, Activity::kSaveTable}) {
        SaveDataTarget::unregisterSaveDataTargetKind(kind);
    }
    PurchaseGrants::uninstall();
}
