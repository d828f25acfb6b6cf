#pragma once

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

// What the result, second-chance and option panels ask of the battle's HUD and item bar,
// which sit above the panels' layer. The composition root hands the screens' own (the
// battle's Fight and Tools) to those panels (BattleHudUser); without one nothing happens and
// target panels show no pictures.
class BattleHud {
public:
    virtual ~BattleHud() = default;

    virtual void showTools() = 0;
    virtual void hideTools() = 0;
    virtual void refreshMoves() = 0;
    virtual void removeHudFromTeach() = 0;
    // The picture of a battle element (a fruit, a block, the bug) for target panels.
    virtual engine::RefPtr<engine::Node> createRole(int elementId) = 0;
};
