#include "game/economy/ReliveEvent.h"

#include "engine/base/Log.h"
#include "game/core/ThirdManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/PlayerLevelDataSource.h"

#include <string>

engine::RefPtr<ReliveEvent> ReliveEvent::create(LevelLimitType type) {
    return engine::makeAutoreleased<ReliveEvent>(type);
}

void ReliveEvent::handle() {
    _isComsumeSuccess = ConsumeManager::getInstance()->consume(kCommodityId, 1);
    if (_isComsumeSuccess) {
        if (PlayerLevelDataSource* levels = PlayerLevelDataSource::getInstalled()) {
            levels->reliveLevelLimit(_type);
        } else {
            ORCHARD_LOGW("economy", "a second chance with no levels to give it to");
        }
        ThirdManager::getInstance()->sendEvent("relive", {{"limitType", std::to_string(_type)}});
    }
}
