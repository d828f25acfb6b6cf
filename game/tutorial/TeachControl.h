#pragma once

#include "engine/base/Geometry.h"

// One battle action as the tutorial sees it: the grid positions it touches and the control
// type (0 swap, 1 scoop, 2 free hand, 3 pineapple). Actions on one cell use (-1, -1) as the
// second position.
class TeachControl {
public:
    TeachControl(const engine::Vec2& position1, const engine::Vec2& position2, int controlType);

    const engine::Vec2& getPosition1() const { return _position1; }
    const engine::Vec2& getPosition2() const { return _position2; }
    int getControlType() const { return _controlType; }

    // Same type and the same two positions in either order.
    bool operator==(const TeachControl& other) const;
    bool containsPoint(const engine::Vec2& point) const;

    // Whether the battle may perform this action now: always outside a lesson; during one
    // only the awaited action passes, once.
    bool getTeachEnable() const;

private:
    engine::Vec2 _position1;
    engine::Vec2 _position2;
    int _controlType;
};
