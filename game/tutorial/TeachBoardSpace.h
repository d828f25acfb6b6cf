#pragma once

#include "engine/base/Geometry.h"

// What the lessons need from the battle scene: where a grid lies on the screen and how much the
// board is scaled. The screens install an implementation at start-up; without one, the running
// scene's child with tag 1 answers when it implements this itself.
class TeachBoardSpace {
public:
    static constexpr int kBattleSceneTag = 1;

    virtual ~TeachBoardSpace() = default;
    // The grid's centre in world coordinates.
    virtual engine::Vec2 convertGridPositionToWorld(const engine::Vec2& grid) const = 0;
    virtual float getGridScale() const = 0;
    // Whether a battle scene is on the stage to answer.
    virtual bool isShown() const { return true; }

    // The battle scene's answers, or null when none is shown.
    static TeachBoardSpace* find();
    // Not owned; null removes it. The installer keeps it alive.
    static void install(TeachBoardSpace* board);
};
