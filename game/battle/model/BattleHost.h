#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/LevelLimit.h"
#include "game/battle/model/LevelTarget.h"

class BattleTeachGate;

// Everything a battle needs from outside the board, given to it when it is made and held for
// its whole life: the level it plays, the process that runs it, the controls, the player and
// analytics. Model code asks its battle's host (Battle::getHost()); every question is pure,
// so a host that leaves one out does not compile. The game's host answers from a level of
// the level manager (battle/flow/LevelBattleHost); the simulator and the tests have their own.
class BattleHost : public engine::Ref {
public:
    // ---- The level ----
    virtual int getLevelId() const = 0;
    virtual LevelTarget::LevelTargetType getTargetType() const = 0;
    virtual LevelLimit::LevelLimitType getLimitType() const = 0;
    virtual bool getIsTargetComplete() const = 0;
    // The one answer to "is the level's limit reached?", for the process and the events.
    virtual bool getIsOutOfLimit() const = 0;
    // The moves left on a move-limited level; 0 for every other limit.
    virtual int getReminderStep() const = 0;
    // Board building: the grid at a position (none for a hole), its gate and block stack, and
    // the cell it starts with.
    virtual RefPtr<Grid> getGrid(const Vec2& position) = 0;
    virtual void getGate(Grid* grid) = 0;
    virtual void getBlocks(Grid* grid) = 0;
    virtual RefPtr<MoveableCell> getInitalMoveCell(const Vec2& position) = 0;
    // The next cell a generator grid makes, and a random fruit colour (0..5).
    virtual RefPtr<MoveableCell> getNextRefreshMovecell() = 0;
    virtual int getRandomFruitColor() = 0;
    // The stars a score earns on the level (0 to 3).
    virtual int getStarByScore(int score) const = 0;
    // A bug reached a bug gate; a bug target counts it.
    virtual void onBugExpeled(Bug* bug) = 0;
    // A fruit that adds time was removed; a time limit grows by that much.
    virtual void plusLevelTime(float seconds) = 0;

    // ---- The process ----
    // Battle::init: starts what runs the battle (its control, its level's battle data, its
    // process). Battle's destruction calls endBattle, for a battle that was started or not.
    virtual void startBattle(Battle& battle) = 0;
    virtual void endBattle(Battle& battle) = 0;
    virtual Battle::BattleState getBattleState() const = 0;
    // Only the handling of BattleStateChangeEvent calls this.
    virtual void setBattleState(Battle::BattleState state) = 0;
    // The replay control's next recorded action: fills `record` and answers true, or answers
    // false when none is left (the player then takes over).
    virtual bool getNextControlRecord(engine::VariantMap& record) = 0;

    // ---- Controls and the tutorial ----
    // Replaces the battle's control by one of the type; answers the previous control's type.
    virtual int changeControl(int controlType) = 0;
    virtual BattleTeachGate& getTeachGate() = 0;

    // ---- The player and analytics ----
    // An item was used up in the battle. (The energy a battle costs is taken before the battle
    // exists, on BattleEnterBattleEvent, so it is not the host's.)
    virtual void changePlayerItemCount(int itemId, int change) = 0;
    // The level was won with that score.
    virtual void levelWin(int score) = 0;
    // Analytics: an item was used.
    virtual void reportItemUse(int itemId) = 0;
};
