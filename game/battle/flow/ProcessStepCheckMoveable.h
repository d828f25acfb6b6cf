#pragma once

#include "game/battle/model/BattleModelTypes.h"
#include "game/core/ProcessStepCondition.h"

#include <cstdint>

class ProcessBattle;

// Looks for one possible move (the hint) and reports a dead board once, however many shuffles
// it takes to get a live one again. A board that stays dead through many shuffles in a row
// (too few fruits for any move) is let through to the wait, with a log line, so the battle
// waits for an item instead of shuffling for ever.
class ProcessStepCheckMoveable : public Process_NS::ProcessStepCondition {
public:
    static constexpr int kMaxShufflesWithoutMove = 20;

    static engine::RefPtr<ProcessStepCheckMoveable> create(ProcessBattle* process);
    explicit ProcessStepCheckMoveable(ProcessBattle* process);

    std::string getKeyByConditions() override;

    const FruitList& getMoveableFruits() const { return _moveableFruits; }
    int getShufflesWithoutMove() const { return _shufflesWithoutMove; }

private:
    FruitList _moveableFruits;
    uint8_t _isNoMoveReported = 0;
    int _shufflesWithoutMove = 0;
    bool _shuffleOnDeadBoard;
};
