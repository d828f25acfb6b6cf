#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

#include <string>

namespace engine {
class Armature;
class Node;
} // namespace engine
class BattleScene;
class Grid;

// What the effects share: where a grid lies on the scene layer and on the board, and the
// skeletal flashes that play one movement and go.
namespace EffectNodes {
constexpr int kEffectZ = 100;

// A grid position's point on the board node (the HUD's board frame).
engine::Vec2 gridPointOnBoard(const BattleScene& scene, const engine::Vec2& position);
// "animation/" + file + ".ExportJson", the armature `name` playing `movement`.
engine::RefPtr<engine::Armature> createPlaying(const std::string& file, const std::string& name,
                                               const std::string& movement);
// The movement's length in seconds (0 when the armature lacks it).
float durationOf(engine::Armature* armature, const std::string& movement);
// The armature at `point` on the scene layer at the effects' z-order, gone after its
// movement; returns the movement's duration.
float flashOnScene(BattleScene& scene, engine::Armature* armature, const std::string& movement,
                   const engine::Vec2& point);
// The colour of the grid's fruit, or a plain random one (0 to 5) when it holds none.
int colourOf(const Grid* grid);
} // namespace EffectNodes
