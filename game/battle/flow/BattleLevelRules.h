#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"

// What the battle's process asks of the level it plays: the kinds of its target and limit,
// their progress, the remaining moves, and the board's content one position at a time. The
// level's own classes answer through LevelBattleRules; tests answer for a board picture.
class BattleLevelRules : public engine::Ref {
public:
    // The kinds of target and limit, as the level record numbers them.
    enum TargetType {
        kTargetScore = 0,
        kTargetRemove = 1,
        kTargetKillBug = 2,
        kTargetRemoveAll = 3
    };
    enum LimitType { kLimitMovement = 0, kLimitTime = 1, kLimitRemoveAll = 2 };

    virtual int getLevelId() const = 0;
    virtual int getTargetType() const = 0;
    virtual int getLimitType() const = 0;
    virtual bool getIsTargetComplete() const = 0;
    virtual bool getIsOutOfLimit() const = 0;
    // The moves left on a move-limited level; 0 for every other limit.
    virtual int getReminderStep() const = 0;

    // Board building: the grid at a position (none for a hole), its gate and block stack,
    // and the cell it starts with.
    virtual RefPtr<Grid> getGrid(const Vec2& position) = 0;
    virtual void getGate(Grid* grid) = 0;
    virtual void getBlocks(Grid* grid) = 0;
    virtual RefPtr<MoveableCell> getInitalMoveCell(const Vec2& position) = 0;
};
