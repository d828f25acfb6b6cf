/*
 * Looks up a level by its id and passes the stars and the score to its raiseRecord(). The lookup
 * waits until the handling, so the event itself holds plain numbers and no pointer to a level.
 */
#include "game/battle/flow/PlayerLevelChangeEvent.h"

#include "engine/base/Log.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"

PlayerLevelChangeEvent::PlayerLevelChangeEvent(int levelId, int star, int score)
    : _levelId(levelId), _star(star), _score(score) {}

PlayerLevelChangeEvent::~PlayerLevelChangeEvent() = default;

RefPtr<PlayerLevelChangeEvent> PlayerLevelChangeEvent::create(int levelId, int star, int score) {
    return engine::makeAutoreleased<PlayerLevelChangeEvent>(levelId, star, score);
}

void PlayerLevelChangeEvent::handle() {
    Level* level = LevelManager::getInstance()->getLevelByLevelId(_levelId);
    if (!level) {
        ORCHARD_LOGW("Level", "change of unknown level %d; ignored", _levelId);
        return;
    }
    level->raiseRecord(_star, _score);
}
