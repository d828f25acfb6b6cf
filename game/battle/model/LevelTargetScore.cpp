/*
 * Completes the target when the battle's score reaches a fixed number. Each score change event
 * between onLevelStart() and onLevelFinish() triggers a comparison with the current battle's
 * score.
 */
#include "game/battle/model/LevelTargetScore.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/LevelText.h"
#include "game/core/EventCenter.h"

RefPtr<LevelTargetScore> LevelTargetScore::createFromText(const std::string& targetList) {
    int score = 0;
    // The whole text must be one number: "500" is accepted, while "500,600" is logged and gives no
    // target.
    if (!readLevelInt(targetList, score)) {
        ORCHARD_LOGW("LevelTarget", "score target \"%s\" is not one number", targetList.c_str());
        return nullptr;
    }
    return engine::makeAutoreleased<LevelTargetScore>(score);
}

LevelTargetScore::LevelTargetScore(int score) : LevelTarget(kScore), _score(score) {}

LevelTargetScore::~LevelTargetScore() = default;

void LevelTargetScore::onLevelStart() {
    Event_NS::EventCenter::getInstance()->addObserver(
        this, &LevelTargetScore::onBattleScoreChangeEventHappened);
}

void LevelTargetScore::onLevelFinish() {
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
    setIsTargetComplete(false);
}

void LevelTargetScore::onBattleScoreChangeEventHappened(BattleScoreChangeEvent*) {
    Battle* battle = Battle::getInstance();
    // Reaching the score exactly is enough: with a target of 500, 499 does not complete it and 500
    // does.
    if (battle && battle->getScore() >= _score) {
        setIsTargetComplete(true);
    }
}
