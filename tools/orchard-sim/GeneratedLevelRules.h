#pragma once

#include "game/battle/flow/BattleLevelRules.h"

// A level made in code for the simulator and the benchmarks: a full 9 x 9 board whose top
// row generates cells, plain fruits of `colours` colours drawn from the shared random source
// (so recordings reproduce it), a score target and a move limit.
class GeneratedLevelRules : public BattleLevelRules {
public:
    GeneratedLevelRules(int levelId, int moves, int targetScore, int colours);

    // Fills the battle seams for new cells and stars; call before the battle starts.
    void installCellSupply() const;
    int getStar(int score) const;

    int getLevelId() const override { return _levelId; }
    int getTargetType() const override { return kTargetScore; }
    int getLimitType() const override { return kLimitMovement; }
    bool getIsTargetComplete() const override;
    bool getIsOutOfLimit() const override;
    int getReminderStep() const override;
    RefPtr<Grid> getGrid(const Vec2& position) override;
    void getGate(Grid*) override {}
    void getBlocks(Grid*) override {}
    RefPtr<MoveableCell> getInitalMoveCell(const Vec2& position) override;

private:
    int _levelId;
    int _moves;
    int _targetScore;
    int _colours;
};
