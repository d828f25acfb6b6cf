/*
 * Turns a winning score into stars, pays the drops of a repeated win and leaves the record update
 * to PlayerLevelChangeEvent.
 */
#include "game/economy/PlayerLevelWinEvent.h"

#include "engine/base/Log.h"
#include "game/core/Constant.h"
#include "game/economy/PlayerLevelChangeEvent.h"
#include "game/economy/PlayerLevelDataSource.h"

engine::RefPtr<PlayerLevelWinEvent> PlayerLevelWinEvent::create(PlayerLevelDataSource& levels,
                                                                int levelId, int score) {
    return engine::makeAutoreleased<PlayerLevelWinEvent>(levels, levelId, score);
}

void PlayerLevelWinEvent::handle() {
    if (!_levels.hasLevel(_levelId)) {
        ORCHARD_LOGW("economy", "win of level %d with no level record: nothing recorded", _levelId);
        return;
    }
    int star = _levels.getStarByScore(_levelId, _score);
    // Checked before the change event below raises the star; afterwards a first win would look
    // like a repeat and pay too.
    if (_levels.getLevelStar(_levelId) > 0) {
        Drop::createDropsVector(Constant::getInstance()->getDropPerWin(), _levelRewards);
        for (const auto& reward : _levelRewards) {
            reward->drop();
        }
    }
    PlayerLevelChangeEvent::create(_levels, _levelId, star, _score)->happen();
    // Asked for last, so that the total can include stars this win has added.
    _totalStar = _levels.getTotalStar();
}
