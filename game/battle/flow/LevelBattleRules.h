#pragma once

#include "game/battle/flow/BattleLevelRules.h"

class Level;

// The battle process's questions answered by a real level: its target and limit objects and
// its tile map.
class LevelBattleRules : public BattleLevelRules {
public:
    static RefPtr<LevelBattleRules> create(Level* level);
    // The level is not owned (it belongs to LevelManager and outlives the battle).
    explicit LevelBattleRules(Level* level) : _level(level) {}

    int getLevelId() const override;
    int getTargetType() const override;
    int getLimitType() const override;
    bool getIsTargetComplete() const override;
    bool getIsOutOfLimit() const override;
    int getReminderStep() const override;
    RefPtr<Grid> getGrid(const Vec2& position) override;
    void getGate(Grid* grid) override;
    void getBlocks(Grid* grid) override;
    RefPtr<MoveableCell> getInitalMoveCell(const Vec2& position) override;

private:
    Level* _level;
};
