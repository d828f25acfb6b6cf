#pragma once

#include "game/battle/model/LevelTarget.h"

class BattleScoreChangeEvent;

// Reach a score.
class LevelTargetScore : public LevelTarget {
public:
    // The target list is one number, the score; anything else gives none.
    static RefPtr<LevelTargetScore> createFromText(const std::string& targetList);

    explicit LevelTargetScore(int score);
    ~LevelTargetScore() override;

    virtual int getScore() const { return _score; }
    void onLevelStart() override;
    void onLevelFinish() override;

private:
    void onBattleScoreChangeEventHappened(BattleScoreChangeEvent* event);

    const int _score;
};
