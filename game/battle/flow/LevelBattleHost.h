#pragma once

#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattleTeachGate.h"

#include <memory>

class Level;

// The game's battle host: a level of the level manager answers for the board, the target and
// the limit; a ProcessBattle runs the battle (BattleFlow); the player's items, the level's
// win and the analytics go to the economy and the analytics manager; the teach gate it is
// handed (the tutorial's, in the game) gates the controls.
class LevelBattleHost : public BattleHost {
public:
    static RefPtr<LevelBattleHost> create(Level* level, std::unique_ptr<BattleTeachGate> teachGate);
    // The level is not owned (it belongs to LevelManager and outlives the battle).
    LevelBattleHost(Level* level, std::unique_ptr<BattleTeachGate> teachGate)
        : _level(level), _teachGate(std::move(teachGate)) {}

    Level* getLevel() const { return _level; }

    int getLevelId() const override;
    LevelTarget::LevelTargetType getTargetType() const override;
    LevelLimit::LevelLimitType getLimitType() const override;
    bool getIsTargetComplete() const override;
    bool getIsOutOfLimit() const override;
    int getReminderStep() const override;
    RefPtr<Grid> getGrid(const Vec2& position) override;
    void getGate(Grid* grid) override;
    void getBlocks(Grid* grid) override;
    RefPtr<MoveableCell> getInitalMoveCell(const Vec2& position) override;
    RefPtr<MoveableCell> getNextRefreshMovecell() override;
    int getRandomFruitColor() override;
    int getStarByScore(int score) const override;
    void onBugExpeled(Bug* bug) override;
    void plusLevelTime(float seconds) override;

    void startBattle(Battle& battle) override;
    void endBattle(Battle& battle) override;
    Battle::BattleState getBattleState() const override;
    void setBattleState(Battle::BattleState state) override;
    bool getNextControlRecord(engine::VariantMap& record) override;

    int changeControl(int controlType) override;
    BattleTeachGate& getTeachGate() override { return *_teachGate; }

    void changePlayerItemCount(int itemId, int change) override;
    void levelWin(int score) override;
    void reportItemUse(int itemId) override;

private:
    Level* _level;
    std::unique_ptr<BattleTeachGate> _teachGate;
};
