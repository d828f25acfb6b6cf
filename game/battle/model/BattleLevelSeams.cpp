/*
 * Connects the hooks of the board and the economy to whichever battle is running. Apart from the
 * current level id and the change of control, the level hooks go through battleLevel(), which
 * looks up the battle on each call and logs when there is no level, so no hook keeps a pointer to
 * an old battle. Target and limit are reached by their concrete type, and a level of another kind
 * ignores the call. install() only assigns functions and can be repeated.
 */
#include "game/battle/model/BattleLevelSeams.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattlePlayerSeams.h"
#include "game/battle/model/BattleSeams.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelLimit.h"
#include "game/battle/model/LevelLimitTime.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/model/LevelTarget.h"
#include "game/battle/model/LevelTargetKillBug.h"
#include "game/battle/model/MoveableCell.h"
#include "game/economy/EconomySeams.h"
#include "game/economy/PlayerLevelWinEvent.h"

namespace {

constexpr const char* TAG = "BattleSeams";

// `asking` is the hook's name for the log line. Callers must handle null, each with its own
// fallback.
Level* battleLevel(const char* asking) {
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    if (!level) {
        ORCHARD_LOGE(TAG, "%s: no battle with a level", asking);
    }
    return level;
}

void bugExpeled(Bug* bug) {
    Level* level = battleLevel("bugExpeledFromTarget");
    // A level whose target is not about bugs gives null here, so the expelled bug is ignored
    // without a log line.
    if (auto* target =
            level ? dynamic_cast<LevelTargetKillBug*>(level->getLevelTarget()) : nullptr) {
        target->onBugExpeled(bug);
    }
}

void plusTime(float seconds) {
    Level* level = battleLevel("plusLevelTime");
    if (auto* time = level ? dynamic_cast<LevelLimitTime*>(level->getLevelLimit()) : nullptr) {
        time->plusTime(seconds);
    }
}

// The level being played; outside a battle, the level the player has reached.
int currentLevelId() {
    // Does not use battleLevel(), because being outside a battle is an ordinary case here and
    // should not log an error.
    Battle* battle = Battle::getInstance();
    if (Level* level = battle ? battle->getLevel() : nullptr) {
        return level->getLevelId();
    }
    return LevelManager::getInstance()->getFirstOpenAndUnlockedLevelId();
}

void reliveLevelLimit(int limitType) {
    Level* level = battleLevel("reliveLevelLimit");
    if (!level) {
        return;
    }
    LevelLimit* limit = level->getLevelLimit();
    // A mismatch is only logged; the limit the level really has is still relived.
    if (limit->getType() != limitType) {
        ORCHARD_LOGW(TAG, "reliveLevelLimit: a second chance of type %d for a limit of type %d",
                     limitType, limit->getType());
    }
    limit->relive();
}

void levelWin(int score) {
    if (Level* level = battleLevel("levelWin")) {
        PlayerLevelWinEvent::create(level->getLevelId(), score)->happen();
    }
}

} // namespace

void BattleLevelSeams::install() {
    BattleSeams::Hooks& hooks = BattleSeams::hooks();
    hooks.nextRefreshMovecell = [] {
        Level* level = battleLevel("nextRefreshMovecell");
        return level ? level->getNextRefreshMovecell() : RefPtr<MoveableCell>();
    };
    hooks.randomFruitColor = [] {
        Level* level = battleLevel("randomFruitColor");
        return level ? level->getRandomFruitColor() : 0;
    };
    hooks.starByScore = [](int score) {
        Level* level = battleLevel("starByScore");
        return level ? level->getStarByScore(score) : 0;
    };
    hooks.isLevelLimitReached = [] {
        Level* level = battleLevel("isLevelLimitReached");
        // Without a level the limit counts as not reached.
        return level && level->getLevelLimit()->getIsOutOfLimit();
    };
    hooks.bugExpeledFromTarget = bugExpeled;
    hooks.plusLevelTime = plusTime;
    hooks.levelWin = levelWin;
    hooks.changeControl = changeControl;
    EconomySeams::Hooks& economy = EconomySeams::hooks();
    economy.currentLevelId = currentLevelId;
    economy.reliveLevelLimit = reliveLevelLimit;
    // The player's side of a battle is filled at the same moment, so no battle runs with it empty.
    BattlePlayerSeams::install();
}

int BattleLevelSeams::changeControl(int controlType) {
    Battle* battle = Battle::getInstance();
    if (!battle) {
        ORCHARD_LOGE(TAG, "changeControl: no battle");
        return BattleControl::kExchange;
    }
    // Keeps the old control alive across setControl(), which may drop the battle's own reference
    // to it.
    RefPtr<BattleControl> previous(battle->getControl());
    const int previousType = previous ? previous->getType() : BattleControl::kExchange;
    RefPtr<BattleControl> next = BattleControl::createBattleControl(controlType);
    // Checked before anything is changed, so an unknown type leaves the battle's control and its
    // open state untouched.
    if (!next) {
        ORCHARD_LOGW(TAG, "changeControl: no control of type %d; the control stays", controlType);
        return previousType;
    }
    // The open state carries over: a control closed by its action is followed by a closed one.
    // Without a previous control the new one starts closed, although the answer is then kExchange.
    next->setIsControlOpenning(previous && previous->getIsControlOpenning());
    battle->setControl(next);
    return previousType;
}
