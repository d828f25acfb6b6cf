/*
 * Puts the four corners of a node rectangle through the node's transform and gives each its
 * texture coordinate, colour and opacity.
 */
#include "engine/scene/QuadBuilder.h"

namespace engine {

namespace {
Vertex corner(const AffineTransform& t, float x, float y, float u, float v, const DisplayState& s) {
    Vertex out;
    out.x = t.a * x + t.c * y + t.tx;
    out.y = t.b * x + t.d * y + t.ty;
    out.r = s.color.r;
    out.g = s.color.g;
    out.b = s.color.b;
    out.a = s.opacity;
    out.u = u;
    out.v = v;
    return out;
}
} // namespace

Quad QuadBuilder::make(const AffineTransform& transform, const Rect& area, const Rect& uv,
                       const DisplayState& state) {
    float x0 = area.getMinX(), x1 = area.getMaxX();
    float y0 = area.getMinY(), y1 = area.getMaxY();
    // The far edges are plain sums, so a negative width or height swaps them and mirrors the
    // picture; Sprite flips that way.
    float u0 = uv.origin.x, u1 = uv.origin.x + uv.size.width;
    float vTop = uv.origin.y, vBottom = uv.origin.y + uv.size.height;
    // Node y grows upwards but v grows downwards, so the y0 corners take vBottom.
    return {corner(transform, x0, y0, u0, vBottom, state),
            corner(transform, x1, y0, u1, vBottom, state),
            corner(transform, x0, y1, u0, vTop, state), corner(transform, x1, y1, u1, vTop, state)};
}

} // namespace engine
