#pragma once

#include "engine/base/Geometry.h"

#include <vector>

class Fruit;
class TeachStepParam;

// What the lesson steps share: the control types they wait for, and the shade and fingers they
// put over the battle scene.
class TeachSteps {
public:
    // The battle's control types as the gate knows them.
    static constexpr int kExchange = 0;
    static constexpr int kScoop = 1;
    static constexpr int kFreeHand = 2;
    static constexpr int kPineapple = 3;

    // On the running scene.
    static constexpr int kShadeTag = 2;
    static constexpr int kShadeZOrder = 101;
    static constexpr int kFingerZOrder = 102;
    static constexpr float kFingerRotation = -45.0f;
    static constexpr const char* kShadePicture = "images/shade.png";
    static constexpr unsigned char kShadeAlpha = 150;

    // The step's array of "x,y" texts under `key`; pieces that are not points are left out.
    static std::vector<engine::Vec2> gridList(const TeachStepParam& param, const char* key);
    // A grid's centre on the screen, through the battle scene; the window's centre (with a
    // line in the log) when no battle scene is shown.
    static engine::Vec2 gridToWorld(const engine::Vec2& grid);

    static void showShade(const std::vector<engine::Vec2>& grids);
    static void showPointingFinger(const engine::Vec2& grid);
    static void showSlidingFinger(const engine::Vec2& from, const engine::Vec2& to);

    // The two fruits stand on the two grids, in either order.
    static bool isPair(Fruit* first, Fruit* second, const engine::Vec2& grid1,
                       const engine::Vec2& grid2);
};
