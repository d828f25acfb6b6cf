#pragma once

#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattleTeachGate.h"

// A level made in code for the simulator and the benchmarks: a full 9 x 9 board whose top
// row generates cells, plain fruits of `colours` colours drawn from the shared random source
// (so recordings reproduce it), a score target and a move limit. It is the battle's host: the
// battle runs on its process (BattleFlow), no lesson gates the controls, and the player's
// side (items, the win, analytics) is not played.
class GeneratedLevelRules : public BattleHost {
public:
    GeneratedLevelRules(int levelId, int moves, int targetScore, int colours);

    int getLevelId() const override { return _levelId; }
    LevelTarget::LevelTargetType getTargetType() const override { return LevelTarget::kScore; }
    LevelLimit::LevelLimitType getLimitType() const override { return LevelLimit::kMovement; }
    bool getIsTargetComplete() const override;
    bool getIsOutOfLimit() const override;
    int getReminderStep() const override;
    RefPtr<Grid> getGrid(const Vec2& position) override;
    void getGate(Grid*) override {}
    void getBlocks(Grid*) override {}
    RefPtr<MoveableCell> getInitalMoveCell(const Vec2& position) override;
    RefPtr<MoveableCell> getNextRefreshMovecell() override;
    int getRandomFruitColor() override;
    int getStarByScore(int score) const override;
    // The level has no bugs and no extra-time fruits.
    void onBugExpeled(Bug*) override {}
    void plusLevelTime(float) override {}

    void startBattle(Battle& battle) override;
    void endBattle(Battle& battle) override;
    Battle::BattleState getBattleState() const override;
    void setBattleState(Battle::BattleState state) override;
    bool getNextControlRecord(engine::VariantMap& record) override;
    int changeControl(int controlType) override;
    BattleTeachGate& getTeachGate() override { return _teachGate; }

    void changePlayerItemCount(int, int) override {}
    void levelWin(int) override {}
    void reportItemUse(int) override {}

private:
    RefPtr<MoveableCell> randomFruit() const;

    int _levelId;
    int _moves;
    int _targetScore;
    int _colours;
    OpenTeachGate _teachGate;
};
