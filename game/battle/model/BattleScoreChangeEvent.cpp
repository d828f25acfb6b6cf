#include "game/battle/model/BattleScoreChangeEvent.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Grid.h"

namespace {
// Every score is multiplied by the combo in force when it is made.
int comboNow() {
    Battle* battle = Battle::getInstance();
    return battle ? battle->getCombo() : 1;
}
} // namespace

BattleScoreChangeEvent::BattleScoreChangeEvent(int changeScore, Grid* centerGrid)
    : _changeScore(changeScore * comboNow()), _centerGrid(centerGrid) {}

BattleScoreChangeEvent::~BattleScoreChangeEvent() = default;

RefPtr<BattleScoreChangeEvent> BattleScoreChangeEvent::create(int changeScore, Grid* centerGrid) {
    return engine::makeAutoreleased<BattleScoreChangeEvent>(changeScore, centerGrid);
}

void BattleScoreChangeEvent::handle() {
    Battle* battle = Battle::getInstance();
    // A score made on a board that has ended belongs to no battle, least of all the next one.
    if (!battle || (_centerGrid && _centerGrid->getBattle() != battle)) {
        ORCHARD_LOGW("BattleEvents", "score %d for a board that has ended; dropped", _changeScore);
        return;
    }
    battle->setScore(battle->getScore() + _changeScore);
}
