/*
 * Turns a win into a level change: the level converts the score into stars, and
 * PlayerLevelChangeEvent carries both to the record.
 */
#include "game/battle/flow/PlayerLevelWinEvent.h"

#include "engine/base/Log.h"
#include "game/battle/flow/PlayerLevelChangeEvent.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"

PlayerLevelWinEvent::PlayerLevelWinEvent(int levelId, int score)
    : _levelId(levelId), _score(score) {}

PlayerLevelWinEvent::~PlayerLevelWinEvent() = default;

RefPtr<PlayerLevelWinEvent> PlayerLevelWinEvent::create(int levelId, int score) {
    return engine::makeAutoreleased<PlayerLevelWinEvent>(levelId, score);
}

void PlayerLevelWinEvent::handle() {
    LevelManager* manager = LevelManager::getInstance();
    if (Level* level = manager->getLevelByLevelId(_levelId)) {
        PlayerLevelChangeEvent::create(_levelId, level->getStarByScore(_score), _score)->happen();
    } else {
        ORCHARD_LOGW("Level", "win of unknown level %d; nothing recorded", _levelId);
    }
    // Read after the change event, so that stars gained by this win are counted. An unknown level
    // still gets here and leaves the total as it was.
    _totalStar = manager->getTotalStar();
}
