#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/AffineTransform.h"
#include "engine/scene/Node.h"

namespace engine {

// Turns a rectangle of a node into a quad in world coordinates.
struct QuadBuilder {
    // `area` in node coordinates; `uv` the texture coordinates of its top-left corner (origin)
    // and size, rows counted from the top of the picture.
    static Quad make(const AffineTransform& transform, const Rect& area, const Rect& uv,
                     const DisplayState& state);
};

} // namespace engine
