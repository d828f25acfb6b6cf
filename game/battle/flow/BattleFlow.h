#pragma once

#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleTeachGate.h"

#include <memory>

class BattleHost;

// What every host whose battle runs on a ProcessBattle does when the battle starts and ends,
// and where such a battle keeps its state. The game's host, the simulator's and the tests'
// call these from their BattleHost methods.
class BattleFlow {
public:
    // The battle of a level of LevelManager with the game's host (LevelBattleHost), made the
    // instance and started; none for an unknown level. The host keeps the teach gate: the
    // game hands the tutorial's (TutorialTeachGate), a battle without lessons an open one.
    static Battle* createInstance(int levelId, std::unique_ptr<BattleTeachGate> teachGate);
    // Why a level cannot give a board: it has no record, its map file is not there, or the
    // map does not load or holds no grid of the board.
    enum class NoBoard { kNone, kNoLevel, kNoMap, kDamagedMap };
    // kNone when the level's map loads and holds a grid of the board; otherwise logs why,
    // naming the map file. Draws nothing from the random source. What opens a battle for a
    // player asks it first: a level that cannot give a board is refused, not played.
    static NoBoard whyNoBoard(int levelId);
    static bool canBuildBoard(int levelId) { return whyNoBoard(levelId) == NoBoard::kNone; }

    // Battle::init through the host: chooses the control (the replay control when a
    // play-back of this level runs), makes sure the replay manager exists, starts the level's
    // battle data when the battle plays a level, and runs a new ProcessBattle.
    static void startBattle(Battle& battle, BattleHost& host);
    // The battle goes: the replay manager with it, and the level's battle data of a battle
    // that was started.
    static void endBattle(Battle& battle);
    // The state of the battle's process; not started while there is none.
    static Battle::BattleState getBattleState(const Battle* battle);
    static void setBattleState(Battle* battle, Battle::BattleState state);
    // The next action of the recording being played back, from the replay manager.
    static bool getNextControlRecord(engine::VariantMap& record);
};
