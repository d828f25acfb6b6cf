/*
 * Takes an expired buff from the player and deletes its save row. The event's own reference keeps
 * the buff alive, so its type can still be read for the second step.
 */
#include "game/economy/PlayerBuffRemoveEvent.h"

#include "engine/base/Log.h"
#include "game/data/SaveManager.h"
#include "game/economy/Player.h"

engine::RefPtr<PlayerBuffRemoveEvent> PlayerBuffRemoveEvent::create(Buff* buff) {
    return engine::makeAutoreleased<PlayerBuffRemoveEvent>(buff);
}

void PlayerBuffRemoveEvent::handle() {
    if (!_buff) {
        ORCHARD_LOGW("economy", "a buff removal without a buff");
        return;
    }
    Player::getInstance()->removeBuff(_buff->getType());
    SaveManager::getInstance()->removeSaveDataTarget(Buff::kSaveTable, _buff->getType());
}
