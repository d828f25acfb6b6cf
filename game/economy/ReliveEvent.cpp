/*
 * Charges for a second chance and extends the running level's limit only if the charge succeeds.
 * The outcome is kept either way, so observers must check it.
 */
#include "game/economy/ReliveEvent.h"

#include "game/core/ThirdManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/EconomySeams.h"

#include <string>

engine::RefPtr<ReliveEvent> ReliveEvent::create(LevelLimitType type) {
    return engine::makeAutoreleased<ReliveEvent>(type);
}

void ReliveEvent::handle() {
    _isComsumeSuccess = ConsumeManager::getInstance()->consume(kCommodityId, 1);
    if (_isComsumeSuccess) {
        EconomySeams::reliveLevelLimit(_type);
        ThirdManager::getInstance()->sendEvent("relive", {{"limitType", std::to_string(_type)}});
    }
}
