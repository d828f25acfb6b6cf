// The parts of Battle that belong to the battle flow: creating the battle of a level, running
// its process, and ending what the flow attached when the battle goes.
#include "engine/base/Log.h"
#include "game/battle/flow/BattleLevelRules.h"
#include "game/battle/flow/LevelBattleRules.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleControlReplay.h"
#include "game/battle/model/BattleLevelSeams.h"
#include "game/battle/model/BattleSeams.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"

namespace {

constexpr const char* TAG = "Battle";

void installProcessStateSeams() {
    BattleSeams::Hooks& hooks = BattleSeams::hooks();
    hooks.battleState = [] {
        ProcessBattle* process = ProcessBattle::current();
        return process ? process->getState() : static_cast<int>(ProcessBattle::kNotStarted);
    };
    hooks.setBattleState = [](int state) {
        if (ProcessBattle* process = ProcessBattle::current()) {
            process->setState(state);
        }
    };
    // Any battle may hand its control back to the swap (a replay that runs out, an item).
    hooks.changeControl = BattleLevelSeams::changeControl;
}

// The replay control plays a recording only on the level it was made on; any other level
// ends the play-back and the player plays.
int chooseControlType(int levelId) {
    if (ReplayManager::kMode != ReplayManager::kModePlayBack) {
        return BattleControl::kExchange;
    }
    const int recordedLevelId = ReplayManager::getInstance()->getLevelId();
    if (recordedLevelId == levelId) {
        return BattleControl::kReplay;
    }
    ORCHARD_LOGW(TAG, "replay of level %d does not fit level %d; the player plays", recordedLevelId,
                 levelId);
    ReplayManager::kMode = ReplayManager::kModeOff;
    return BattleControl::kExchange;
}

bool nextRecordedControl(engine::VariantMap& record) {
    ReplayManager* manager = ReplayManager::getExistingInstance();
    return manager && manager->getNextControlRecord(record);
}

} // namespace

Battle* Battle::createInstance(int levelId) {
    Level* level = LevelManager::getInstance()->getLevelByLevelId(levelId);
    if (!level) {
        ORCHARD_LOGE(TAG, "no level %d to play", levelId);
        return nullptr;
    }
    Battle* battle = createInstanceForBoard();
    battle->setLevel(level);
    battle->init();
    return battle;
}

Battle* Battle::createInstanceWithRules(RefPtr<BattleLevelRules> rules) {
    if (!rules) {
        return nullptr;
    }
    Battle* battle = createInstanceForBoard();
    battle->setLevelRules(std::move(rules));
    battle->init();
    return battle;
}

void Battle::setLevelRules(RefPtr<BattleLevelRules> rules) {
    _rules = std::move(rules);
}

void Battle::init() {
    if (_process) {
        return;
    }
    if (!_rules && _level) {
        _rules = LevelBattleRules::create(_level);
    }
    if (!_rules) {
        ORCHARD_LOGE(TAG, "a battle without a level cannot start");
        return;
    }
    const int controlType = chooseControlType(_rules->getLevelId());
    if (controlType == BattleControl::kReplay) {
        BattleControlReplay::setNextControlRecordFunction(nextRecordedControl);
    }
    setControl(BattleControl::createBattleControl(controlType));
    ReplayManager::getInstance();
    installProcessStateSeams();
    if (_level) {
        _level->initBattleData();
    }
    _process = ProcessBattle::create(this, _rules);
    _process->setDelegate(this);
    _process->run();
}

void Battle::releaseBattleFlow() {
    ReplayManager::destroyInstance();
    // Only a battle that started its level (init) ends its level's battle data.
    if (_level && _process) {
        _level->clearBattleData();
    }
    if (RefPtr<ProcessBattle> process = std::move(_process)) {
        process->setDelegate(nullptr);
        process->stop();
        process->clean();
    }
    BattleControlReplay::setNextControlRecordFunction(nullptr);
    _control = nullptr;
    _rules = nullptr;
}
