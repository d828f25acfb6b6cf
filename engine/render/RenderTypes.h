#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// One corner of a quad, already in design (world) coordinates.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0.0f;
    float v = 0.0f;
    // Set by the renderer for a back end that draws alpha and additive quads in one call
    // (Renderer::mixesAdditiveWithAlpha): 1 adds this corner's colour to what lies under
    // instead of blending it over.
    uint8_t additive = 0;
    uint8_t unused[3] = {0, 0, 0};
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex bl, br, tl, tr;
};

// Blend factors as the OpenGL enumeration values, so that particle definitions can carry them
// through unchanged.
struct BlendFunc {
    uint32_t src = 0x0302; // GL_SRC_ALPHA
    uint32_t dst = 0x0303; // GL_ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
inline constexpr BlendFunc BlendFunc::ADDITIVE{0x0302, 0x0001};

// What one frame cost the back end.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    // Texel bytes sent to the GPU during the frame (mipmap levels included).
    size_t textureBytesUploaded = 0;
    // A cover lay over the frame and what lay under it was drawn from its picture; the picture
    // was drawn anew this frame.
    bool coverCached = false;
    bool coverRedrawn = false;
};

} // namespace engine
