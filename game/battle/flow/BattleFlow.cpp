/*
 * Starts and ends a battle for its host and gives access to its state. createInstance finds the
 * level and hands Battle a host for it; startBattle gives the battle its control and process, and
 * endBattle takes down the replay manager and the level's battle data. The state calls keep
 * nothing here: they go through the process attached to the battle, so they have something to work
 * on only once startBattle has set it.
 */
#include "game/battle/flow/BattleFlow.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelBattleHost.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/LevelMap.h"

namespace {

constexpr const char* TAG = "Battle";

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
    // With a recording of level 12 and a battle on level 15, this warns, turns the mode off and
    // returns kExchange. The mode is shared, so later battles also get kExchange until play-back
    // is set again.
    ORCHARD_LOGW(TAG, "replay of level %d does not fit level %d; the player plays", recordedLevelId,
                 levelId);
    ReplayManager::kMode = ReplayManager::kModeOff;
    return BattleControl::kExchange;
}

ProcessBattle* processOf(const Battle* battle) {
    return battle ? ProcessBattle::of(battle->getProcess()) : nullptr;
}

} // namespace

Battle* BattleFlow::createInstance(int levelId, std::unique_ptr<BattleTeachGate> teachGate) {
    Level* level = LevelManager::getInstance()->getLevelByLevelId(levelId);
    if (!level) {
        ORCHARD_LOGE(TAG, "no level %d to play", levelId);
        return nullptr;
    }
    return Battle::createInstance(LevelBattleHost::create(level, std::move(teachGate)));
}

BattleFlow::NoBoard BattleFlow::whyNoBoard(int levelId) {
    const std::string mapFile = LevelMap::getMapFileName(levelId);
    if (!LevelManager::getInstance()->getLevelByLevelId(levelId)) {
        ORCHARD_LOGE(TAG, "level %d cannot be played: the levels list has no such level", levelId);
        return NoBoard::kNoLevel;
    }
    // Asked before the load so that an absent file is reported as kNoMap and not as a damaged map.
    if (!engine::FileUtils::getInstance()->isFileExist(mapFile)) {
        ORCHARD_LOGE(TAG, "level %d cannot be played: %s is missing", levelId, mapFile.c_str());
        return NoBoard::kNoMap;
    }
    // A probe of its own: the level's map load draws the battle's colour offset.
    LevelMap probe;
    if (!probe.load(levelId) || !probe.hasBoard()) {
        ORCHARD_LOGE(TAG, "level %d cannot be played: %s gives no board", levelId, mapFile.c_str());
        return NoBoard::kDamagedMap;
    }
    return NoBoard::kNone;
}

void BattleFlow::startBattle(Battle& battle, BattleHost& host) {
    const int controlType = chooseControlType(host.getLevelId());
    battle.setControl(BattleControl::createBattleControl(controlType));
    ReplayManager::getInstance();
    // A battle may run without a level; only this step is skipped then.
    if (Level* level = battle.getLevel()) {
        level->initBattleData();
    }
    RefPtr<ProcessBattle> process = ProcessBattle::create(&battle, &host);
    // Attached before run, because the state calls find the process through the battle: a step
    // that runs at once would otherwise read kNotStarted, and its state changes would be lost.
    battle.setProcess(process);
    process->run();
}

// Call this while the process is still attached; without it the level's battle data is left as it
// is.
void BattleFlow::endBattle(Battle& battle) {
    ReplayManager::destroyInstance();
    // Only a battle that started its level ends its level's battle data.
    if (battle.getLevel() && battle.getProcess()) {
        battle.getLevel()->clearBattleData();
    }
}

bool BattleFlow::getNextControlRecord(engine::VariantMap& record) {
    // Without a replay manager the result is false and the record stays untouched.
    ReplayManager* manager = ReplayManager::getExistingInstance();
    return manager && manager->getNextControlRecord(record);
}

Battle::BattleState BattleFlow::getBattleState(const Battle* battle) {
    ProcessBattle* process = processOf(battle);
    return process ? process->getState() : Battle::kNotStarted;
}

void BattleFlow::setBattleState(Battle* battle, Battle::BattleState state) {
    if (ProcessBattle* process = processOf(battle)) {
        process->setState(state);
    }
}
