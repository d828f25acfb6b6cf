// The parts of Battle that belong to the battle flow: creating the battle of a level, running
// its process, and ending what the flow attached when the battle goes.
#include "engine/base/Log.h"
#include "game/battle/flow/BattleLevelRules.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleSeams.h"

namespace {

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
}

} // namespace

Battle* Battle::createInstance(int levelId) {
    ORCHARD_LOGE("Battle", "no level data to build level %d from", levelId);
    return nullptr;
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
    if (!_rules || _process) {
        return;
    }
    ReplayManager::getInstance();
    installProcessStateSeams();
    _process = ProcessBattle::create(this, _rules);
    _process->setDelegate(this);
    _process->run();
}

void Battle::releaseBattleFlow() {
    ReplayManager::destroyInstance();
    if (RefPtr<ProcessBattle> process = std::move(_process)) {
        process->setDelegate(nullptr);
        process->stop();
        process->clean();
    }
    _rules = nullptr;
}
