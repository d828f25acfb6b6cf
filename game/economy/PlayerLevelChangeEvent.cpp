/*
 * Raises a level's stored star and best score to the event's values, then tells analytics when
 * this opened a locked level. The records are reached only through the data source given at
 * creation.
 */
#include "game/economy/PlayerLevelChangeEvent.h"

#include "engine/base/Log.h"
#include "game/core/ThirdManager.h"
#include "game/economy/PlayerLevelDataSource.h"

#include <string>

namespace {
// The number a level shows is its id minus this.
constexpr int kLevelNumberBase = 10000;
} // namespace

engine::RefPtr<PlayerLevelChangeEvent>
PlayerLevelChangeEvent::create(PlayerLevelDataSource& levels, int levelId, int star, int score) {
    return engine::makeAutoreleased<PlayerLevelChangeEvent>(levels, levelId, star, score);
}

void PlayerLevelChangeEvent::handle() {
    if (!_levels.hasLevel(_levelId)) {
        ORCHARD_LOGW("economy", "no level record %d to change", _levelId);
        return;
    }
    // Unlocking needs no case of its own: 0 is greater than the locked values -2 and -1, so this
    // comparison stores it.
    if (_star > _levels.getLevelStar(_levelId)) {
        _levels.setLevelStar(_levelId, _star);
    }
    if (_score > _levels.getLevelMaxScore(_levelId)) {
        _levels.setLevelMaxScore(_levelId, _score);
    }
    // The saved star may already read 0 by now, so the older copy is what shows that the level was
    // locked.
    int previous = _levels.getPrevioursStar(_levelId);
    if (_star == 0 && (previous == -1 || previous == -2)) {
        reportUnlock();
    }
}

void PlayerLevelChangeEvent::reportUnlock() const {
    // Level id 10012 is reported as number 12.
    std::string number = std::to_string(_levelId - kLevelNumberBase);
    ThirdManager::getInstance()->sendEvent("unseallevel", {{"关卡", "第" + number + "关"}});
}
