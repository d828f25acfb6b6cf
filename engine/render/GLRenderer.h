#pragma once

#include "engine/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine {

// OpenGL ES 2.0 back end (GLSL ES 1.00). Needs a current context with an 8-bit stencil when
// it is created and for as long as it lives; the desktop shell provides one through SDL.
class GLRenderer : public Renderer {
public:
    GLRenderer();
    ~GLRenderer() override;

    // False when the shaders or buffers could not be made (the log says why).
    bool isReady() const { return _ready; }

    std::optional<Image> readPixels() override;
    void prepareTexture(Texture2D& texture) override;
    void releaseTexture(uint32_t id) override;

    bool mixesAdditiveWithAlpha() const override { return _ready; }
    bool canDrawOffscreen() const override { return _ready; }
    bool beginOffscreen() override;
    void endOffscreen() override;
    void drawOffscreen() override;
    void releaseOffscreen() override;

protected:
    void onBeginFrame(const Size& designSize, const Color4F& clearColor) override;
    void onEndFrame() override;
    void submitBatch(const BatchKey& key, const Quad* quads, size_t count) override;
    void onClipBegin(int layer, bool inverted) override;
    void onClipContent(int layer) override;
    void onClipEnd(int layer) override;

private:
    struct Program {
        uint32_t id = 0;
        int scale = -1;
        int offset = -1;
        int texture = -1;
        int threshold = -1;
    };
    bool buildPrograms();
    void buildBuffers();
    void useProgram(const Program& program);
    void applyBlend(const BlendFunc& blend);
    void setStencilForContent(int layer);
    bool wantsMipmaps(const Texture2D& texture) const;
    void sendUpdates(Texture2D& texture);

    // A texture gets mipmaps when its texels per design unit exceed the screen's pixels per
    // unit by more than this (a little smaller is still sharp and smooth without them).
    static constexpr float kMipmapAbove = 1.2f;

    Program _color;
    Program _mixed; // Alpha and additive quads in one call (premultiplied on the way out).
    Program _stencil;
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
    uint32_t _whiteTexture = 0;
    uint32_t _boundTexture = 0;
    uint32_t _currentProgram = 0;
    BlendFunc _blend;
    float _scale[2] = {1, 1};
    bool _ready = false;
    // Where the design is drawn inside the surface (all of it unless the window was resized).
    Rect _area;
    float _pixelsPerUnit = 0.0f; // 0 before the first frame.
    bool _mipmapsOfAnySize = false;
    // The picture of what lies under a cover: a texture of the viewport's size with a stencil.
    uint32_t _offscreenFramebuffer = 0;
    uint32_t _offscreenTexture = 0;
    uint32_t _offscreenStencil = 0;
    int _offscreenWidth = 0;
    int _offscreenHeight = 0;
    int _windowFramebuffer = 0;
    float _clear[4] = {0, 0, 0, 1};
    std::unordered_map<uint32_t, size_t> _textureBytes; // By handle, for the resident count.
};

} // namespace engine
