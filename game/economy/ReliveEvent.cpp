/*
 * Spends one unit of the commodity and, only when that succeeds, extends the running level's limit
 * and reports it to analytics.
 */
#include "game/economy/ReliveEvent.h"

#include "engine/base/Log.h"
#include "game/core/ThirdManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/PlayerLevelDataSource.h"

#include <string>

engine::RefPtr<ReliveEvent> ReliveEvent::create(PlayerLevelDataSource& levels,
                                                LevelLimitType type) {
    return engine::makeAutoreleased<ReliveEvent>(levels, type);
}

void ReliveEvent::handle() {
    // Kept for getIsComsumeSuccess(); on false the limit stays as it was and nothing is reported.
    _isComsumeSuccess = ConsumeManager::getInstance()->consume(kCommodityId, 1);
    if (_isComsumeSuccess) {
        _levels.reliveLevelLimit(_type);
        ThirdManager::getInstance()->sendEvent("relive", {{"limitType", std::to_string(_type)}});
    }
}
