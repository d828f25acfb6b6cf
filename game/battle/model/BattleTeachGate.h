#pragma once

#include "game/battle/model/BattleModelTypes.h"

// The controls' one question to the tutorial: may the player do this now? Outside a lesson
// everything passes; during one only the awaited touch and action do. The battle's host
// gives the gate (BattleHost::getTeachGate), so the board never names the tutorial.
class BattleTeachGate {
public:
    virtual ~BattleTeachGate() = default;

    // Whether a touch on the board position may select its cell.
    virtual bool isTouchAllowed(const Vec2& position) = 0;
    // Whether the action of the control type on the two positions may happen; one-cell
    // actions give (-1, -1) as the second position. An awaited action passes once.
    virtual bool isActionAllowed(const Vec2& position1, const Vec2& position2, int controlType) = 0;
    // Whether a lesson runs, so that the board's hints stay quiet.
    virtual bool isLessonRunning() = 0;
};

// The gate of a battle without a tutorial: everything passes.
class OpenTeachGate : public BattleTeachGate {
public:
    bool isTouchAllowed(const Vec2&) override { return true; }
    bool isActionAllowed(const Vec2&, const Vec2&, int) override { return true; }
    bool isLessonRunning() override { return false; }
};
