#pragma once

// Battles run by their real process on a board picture: the picture's own grids and cells
// are the level's board (mark cells with ! so the opening shuffle keeps them in place), and
// a small rule set stands in for the level's target and limit.

#include "game/battle/flow/FlowEventWatcher.h"
#include "game/battle/flow/ProcessBattle.h"
#include "support/BoardFixture.h"

#include <functional>

// Target and limit as the level kinds count them, from the battle's own score and moves; the
// battle runs on its real process (BattleFlow), whose state and change of control are real.
class PictureRules : public BoardHost {
public:
    using BoardHost::BoardHost;

    int levelId = 10001;
    LevelTarget::LevelTargetType targetType = LevelTarget::kScore;
    LevelLimit::LevelLimitType limitType = LevelLimit::kMovement;
    int targetScore = 1000000;
    int moveLimit = 20;
    // Set by a test to end the level from outside (a time-over, a clear board).
    bool outOfLimit = false;
    std::function<bool()> targetComplete;

    int getLevelId() const override { return levelId; }
    LevelTarget::LevelTargetType getTargetType() const override { return targetType; }
    LevelLimit::LevelLimitType getLimitType() const override { return limitType; }
    bool getIsTargetComplete() const override;
    bool getIsOutOfLimit() const override;
    int getReminderStep() const override;

    void startBattle(Battle& battle) override;
    void endBattle(Battle& battle) override;
    Battle::BattleState getBattleState() const override;
    void setBattleState(Battle::BattleState state) override;
    bool getNextControlRecord(engine::VariantMap& record) override;
    int changeControl(int controlType) override;
};

class BattleProcessTest : public BattleTest {
protected:
    BattleProcessTest();
    ~BattleProcessTest() override;

    // Builds the board and starts its battle process with `rules`.
    void startBattle(const Picture& rows);
    ProcessBattle* process() const;
    // Runs frames until the battle waits for a move again (at most `maxFrames`); false when it
    // never does.
    bool runUntilWaiting(int maxFrames = 600);
    void play();
    void swap(int x1, int y1, int x2, int y2);
    // Swaps the first move the move search finds; false when there is none.
    bool swapAnyMove();
    std::string currentStep() const;

    RefPtr<PictureRules> rules;
    int waits = 0;
    std::vector<int> combos;
    std::vector<std::string> results;
    std::vector<int> states;
    FlowEventWatcher watcher;
};
