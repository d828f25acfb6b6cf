#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/AffineTransform.h"

#include <vector>

namespace engine {
class Node;
}

// Keeps the map's level signs out from under its fixed header: a sign fades as it comes near
// a part of the header and is hidden, so that it takes no tap either, once it would touch one.
// All boxes are in world space.
namespace MapHeaderCover {

// How near a part of the header a sign begins to fade.
constexpr float kFadeDistance = 48.0f;

// `box` (in the space the transform maps from) as the upright box around it.
engine::Rect transformBox(const engine::AffineTransform& transform, const engine::Rect& box);

// The box of the node and of every shown node under it; a hidden node has none (empty size).
engine::Rect shownBox(const engine::Node& node);

// One box per shown child of the header's panel (a plate with what sticks out of it).
std::vector<engine::Rect> partsOf(const engine::Node& panel);

// 1 for a sign well clear of every part, 0 for one that touches (or lies under) a part, and
// in between while it is within kFadeDistance above or below one.
float clearance(const engine::Rect& sign, const std::vector<engine::Rect>& parts);

} // namespace MapHeaderCover
