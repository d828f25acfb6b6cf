#pragma once

#include "game/battle/model/LevelLimit.h"

class BattleNoMoveableCellEvent;

// No limit but the board: the attempt ends when no move is possible.
class LevelLimitRemoveAll : public LevelLimit {
public:
    LevelLimitRemoveAll();
    ~LevelLimitRemoveAll() override;

    void onLevelStart() override;
    void onLevelFinish() override;
    void relive() override {}

private:
    void onBattleNoMoveableCellEventHappened(BattleNoMoveableCellEvent* event);
};
