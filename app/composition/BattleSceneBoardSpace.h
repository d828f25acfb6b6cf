#pragma once

#include "game/tutorial/TeachBoardSpace.h"

class BattleScene;

// The lessons' view of the battle scene on the stage: its grids in world coordinates and its
// board scale.
class BattleSceneBoardSpace : public TeachBoardSpace {
public:
    engine::Vec2 convertGridPositionToWorld(const engine::Vec2& grid) const override;
    float getGridScale() const override;
    bool isShown() const override { return shown() != nullptr; }

private:
    static BattleScene* shown();
};
