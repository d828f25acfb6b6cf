#pragma once

#include "game/battle/model/LevelLimit.h"

class BattleEffectiveExchangeCellEvent;

// A number of effective moves; each second chance adds five.
class LevelLimitMovement : public LevelLimit {
public:
    static constexpr int kReliveMoves = 5;

    explicit LevelLimitMovement(int moves);
    ~LevelLimitMovement() override;

    void onLevelStart() override;
    void onLevelFinish() override;
    void relive() override;

    int getMoves() const { return _moves; }
    int getMaxMoves() const { return _maxMoves; }
    // Moves left: the maximum minus the moves used.
    int getReminderStep() const;

private:
    void onBattleEffectiveExchangeCellEventHappened(BattleEffectiveExchangeCellEvent* event);

    const int _moves;
    int _maxMoves;
};
