#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

// The yardstick of the benchmarks on real GL: a few lines of plain OpenGL ES 2 that draw what a
// game frame drew (the same quads at the same places, in the same draw calls with the same blend
// and the same passes) from two small textures of its own sampled at one texel per pixel, and
// do nothing else. A game frame that costs about what its reference costs has no overhead left
// but the pixels it must draw. It listens to the game's renderer to learn the frame.
class ReferenceFrame : public engine::BatchListener {
public:
    ReferenceFrame();
    ~ReferenceFrame() override;
    ReferenceFrame(const ReferenceFrame&) = delete;
    ReferenceFrame& operator=(const ReferenceFrame&) = delete;

    bool isReady() const { return _program != 0; }

    // Forgets the recorded frame.
    void clear();
    void onBatch(const engine::Texture2D* texture, const engine::BlendFunc& blend, bool stencil,
                 const engine::Quad* quads, size_t count) override;

    // Draws the recorded frame over the whole viewport, which shows `design` units.
    void draw(int viewportWidth, int viewportHeight, const engine::Size& design);

    // One line per draw call of the recorded frame: its picture, blend, pass and quads.
    void print() const;
    int getDrawCalls() const { return static_cast<int>(_batches.size()); }
    size_t getQuadCount() const { return _quads.size(); }

private:
    struct Batch {
        size_t first;
        size_t count;
        engine::BlendFunc blend;
        bool stencil;
        int texture; // Which of the two textures: it changes where the game's changed.
        const engine::Texture2D* gameTexture;
    };
    void retexture(float pixelsPerUnitX, float pixelsPerUnitY);

    std::vector<Batch> _batches;
    std::vector<engine::Quad> _quads;
    std::vector<engine::Quad> _drawn;
    const engine::Texture2D* _lastTexture = nullptr;
    int _textureSlot = 0;
    uint32_t _program = 0;
    int _scaleLocation = -1;
    uint32_t _textures[2] = {0, 0};
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
};
