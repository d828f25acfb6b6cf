#pragma once

#include "game/battle/model/BattleTeachGate.h"

// The controls' gate answered by the tutorial's manager: a touch passes where the awaited
// control lies, an action when it is the awaited one (TeachControl::getTeachEnable). The
// battle flow never names the tutorial: whoever makes a level's battle hands it this gate.
class TutorialTeachGate : public BattleTeachGate {
public:
    bool isTouchAllowed(const Vec2& position) override;
    bool isActionAllowed(const Vec2& position1, const Vec2& position2, int controlType) override;
    bool isLessonRunning() override;
};
