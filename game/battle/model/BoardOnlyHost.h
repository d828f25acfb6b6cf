#pragma once

#include "game/battle/model/BattleHost.h"
#include "game/battle/model/BattleTeachGate.h"

// The host of a board alone (Battle::createInstanceForBoard): no level (id 0, a score target
// never reached, a move limit never out), no process (the battle plays, nothing is recorded,
// the control stays), no lesson and no player. Its generators make nothing; a benchmark or a
// test overrides the cell supply, or any other answer, and leaves the rest.
class BoardOnlyHost : public BattleHost {
public:
    int getLevelId() const override { return 0; }
    LevelTarget::LevelTargetType getTargetType() const override { return LevelTarget::kScore; }
    LevelLimit::LevelLimitType getLimitType() const override { return LevelLimit::kMovement; }
    bool getIsTargetComplete() const override { return false; }
    bool getIsOutOfLimit() const override { return false; }
    int getReminderStep() const override { return 0; }
    RefPtr<Grid> getGrid(const Vec2&) override { return nullptr; }
    void getGate(Grid*) override {}
    void getBlocks(Grid*) override {}
    RefPtr<MoveableCell> getInitalMoveCell(const Vec2&) override { return nullptr; }
    RefPtr<MoveableCell> getNextRefreshMovecell() override { return nullptr; }
    int getRandomFruitColor() override { return 0; }
    int getStarByScore(int) const override { return 0; }
    void onBugExpeled(Bug*) override {}
    void plusLevelTime(float) override {}

    void startBattle(Battle&) override {}
    void endBattle(Battle&) override {}
    Battle::BattleState getBattleState() const override { return Battle::kPlaying; }
    void setBattleState(Battle::BattleState) override {}
    bool getNextControlRecord(engine::VariantMap&) override { return false; }
    int changeControl(int) override { return 0; }
    BattleTeachGate& getTeachGate() override { return _gate; }

    void changePlayerItemCount(int, int) override {}
    void levelWin(int) override {}
    void reportItemUse(int) override {}

private:
    OpenTeachGate _gate;
};
