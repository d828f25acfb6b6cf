#include "game/economy/PlayerLevelChangeEvent.h"

#include "engine/base/Log.h"
#include "game/core/ThirdManager.h"
#include "game/economy/PlayerLevelDataSource.h"

#include <string>

namespace {
// The number a level shows is its id minus this.
constexpr int kLevelNumberBase = 10000;
} // namespace

engine::RefPtr<PlayerLevelChangeEvent> PlayerLevelChangeEvent::create(int levelId, int star,
                                                                      int score) {
    return engine::makeAutoreleased<PlayerLevelChangeEvent>(levelId, star, score);
}

void PlayerLevelChangeEvent::handle() {
    PlayerLevelDataSource* levels = PlayerLevelDataSource::getInstalled();
    if (!levels || !levels->hasLevel(_levelId)) {
        ORCHARD_LOGW("economy", "no level record %d to change", _levelId);
        return;
    }
    if (_star > levels->getLevelStar(_levelId)) {
        levels->setLevelStar(_levelId, _star);
    }
    if (_score > levels->getLevelMaxScore(_levelId)) {
        levels->setLevelMaxScore(_levelId, _score);
    }
    int previous = levels->getPrevioursStar(_levelId);
    if (_star == 0 && (previous == -1 || previous == -2)) {
        reportUnlock();
    }
}

void PlayerLevelChangeEvent::reportUnlock() const {
    std::string number = std::to_string(_levelId - kLevelNumberBase);
    ThirdManager::getInstance()->sendEvent("unseallevel", {{"关卡", "第" + number + "关"}});
}
