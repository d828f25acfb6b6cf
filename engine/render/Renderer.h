#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/RenderTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Image;
class Texture2D;

// Sees every draw call as it is submitted, for tools and benchmarks that must know what a frame
// drew (quads in design units, as the back end receives them).
class BatchListener {
public:
    virtual ~BatchListener() = default;
    virtual void onBatch(const Texture2D* texture, const BlendFunc& blend, bool stencil,
                         const Quad* quads, size_t count) = 0;
};

// What the scene graph draws with. Nodes hand over quads in design coordinates; quads with the
// same texture, blend function and pass become one draw call. A call whose quads overlap none
// of those drawn since an earlier batch of its kind joins that batch, so pictures from one sheet
// batch across a label or an effect between them without changing what is seen. Clipping is a
// stack of stencil layers: begin, draw the stencil's quads, switch to the content, draw it,
// end. Back ends implement the few operations at the bottom.
class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer textures release their handles through (set by whoever owns it).
    static Renderer* getCurrent();
    static void setCurrent(Renderer* renderer);

    // `designSize` is the area the frame shows (exact fit: it fills the whole viewport).
    void beginFrame(const Size& designSize, const Color4F& clearColor);
    void endFrame();

    // A null texture draws plain colour. A quad that covers the whole frame opaquely (plain
    // colour or an opaque picture, full alpha, blended over or replacing) hides what was drawn
    // before it: that is dropped instead of drawn.
    void drawQuads(Texture2D* texture, const BlendFunc& blend, const Quad* quads, size_t count);
    void drawQuad(Texture2D* texture, const BlendFunc& blend, const Quad& quad) {
        drawQuads(texture, blend, &quad, 1);
    }

    // Clipping. Only fragments of the stencil whose alpha is above `alphaThreshold` count
    // (1 or more: the stencil's whole quads). Inverted: the content shows outside the stencil.
    void beginClip(bool inverted, float alphaThreshold);
    void beginClipContent();
    void endClip();
    int getClipDepth() const { return static_cast<int>(_clips.size()); }
    static constexpr int kMaxClipDepth = 8;

    // Called by a node that has just drawn a cover over the whole frame (a panel's veil):
    // everything drawn before it this frame lies under it. A back end that can draw offscreen
    // keeps that as one picture of the frame and draws the picture instead, in one call, for
    // as long as what lies under draws the very same quads. When a quad changes (the map
    // scrolls, a counter changes) the picture is drawn anew once the change has stood still
    // for a frame; what keeps moving (an idle animation under the veil) is drawn anew every
    // kCoverRefreshFrames frames and shown from the picture in between. Ignored inside a clip.
    void coverBelow();
    static constexpr int kCoverRefreshFrames = 8;

    FrameStats getLastFrameStats() const { return _lastStats; }
    // Not owned; null stops listening.
    void setBatchListener(BatchListener* listener) { _listener = listener; }
    // Texel bytes the GPU holds for live textures, and all ever sent (mipmap levels included).
    size_t getTextureBytesResident() const { return _textureBytesResident; }
    size_t getTextureBytesUploadedTotal() const { return _textureBytesUploadedTotal; }

    // The window's drawable size in pixels.
    virtual void setViewportSize(int width, int height);
    // The last frame as pixels, rows from the top; nullopt when the back end has none.
    virtual std::optional<Image> readPixels();
    // Makes sure the texture's pixels are on the GPU (no-op without one).
    virtual void prepareTexture(Texture2D& texture);
    virtual void releaseTexture(uint32_t id);

    // True when one draw call can blend some quads over and add others (Vertex::additive):
    // quads of one texture then share a batch whichever of the two blends they ask for.
    virtual bool mixesAdditiveWithAlpha() const;

    // The picture of what lies under a cover (see coverBelow). Back ends without one say no.
    virtual bool canDrawOffscreen() const;
    // Draws into the picture until endOffscreen (false: it cannot be made now).
    virtual bool beginOffscreen();
    virtual void endOffscreen();
    // Draws the picture over the whole frame, opaque.
    virtual void drawOffscreen();
    virtual void releaseOffscreen();

protected:
    enum class Pass { Color, Stencil };
    struct BatchKey {
        Texture2D* texture = nullptr;
        BlendFunc blend;
        Pass pass = Pass::Color;
        float alphaThreshold = 1.0f;
        bool operator==(const BatchKey& o) const {
            return texture == o.texture && blend == o.blend && pass == o.pass &&
                   alphaThreshold == o.alphaThreshold;
        }
    };

    virtual void onBeginFrame(const Size& designSize, const Color4F& clearColor) = 0;
    virtual void onEndFrame() = 0;
    // One draw call.
    virtual void submitBatch(const BatchKey& key, const Quad* quads, size_t count) = 0;
    // `layer` counts from 0 for the outermost clip.
    virtual void onClipBegin(int layer, bool inverted) = 0;
    virtual void onClipContent(int layer) = 0;
    // Back to the state of layer - 1 (no clipping when it is -1).
    virtual void onClipEnd(int layer) = 0;

    // Back ends count what they upload and release.
    void countUpload(size_t bytes);
    // Texels sent into a texture the GPU already holds.
    void countUpdate(size_t bytes);
    void countRelease(size_t bytes);

    int _viewportWidth = 720;
    int _viewportHeight = 1280;

private:
    struct Clip {
        bool inverted;
        float alphaThreshold;
        bool content = false;
        bool active = true; // False past kMaxClipDepth: drawn unclipped.
    };
    // One step of a frame kept for later: a batch (quads from `first`) or a clip's change.
    struct Op {
        enum Kind { Batch, ClipBegin, ClipContent, ClipEnd } kind;
        BatchKey key;
        size_t first;
        size_t count;
        int layer;
        bool inverted;
        uint32_t textureVersion = 0;
        bool operator==(const Op& o) const;
    };
    // A batch still open to quads that overlap nothing drawn after it.
    struct Bounds {
        float minX, minY, maxX, maxY;
        bool overlaps(const Bounds& o) const {
            return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
        }
        void add(const Bounds& o);
        static Bounds of(const Quad* quads, size_t count);
    };
    struct OpenBatch {
        BatchKey key;
        std::vector<Quad> quads;
        Bounds bounds;
    };
    // How far back a call looks for a batch to join.
    static constexpr size_t kJoinLookback = 24;
    OpenBatch* batchToJoin(const BatchKey& key, const Bounds& bounds, size_t count);
    bool hidesAllBelow(Texture2D* texture, const BlendFunc& blend, const Quad& quad) const;
    void dropAllBelow();
    void flush();
    void emitBatch(const BatchKey& key, const Quad* quads, size_t count);
    void emitClip(const Op& op);
    void replay(const std::vector<Op>& ops, const std::vector<Quad>& quads);
    Quad wholeFrameQuad() const;
    Pass currentPass() const;
    float currentThreshold() const;

    std::vector<OpenBatch> _open; // The first _openCount are in use; the rest keep their space.
    size_t _openCount = 0;
    std::vector<Clip> _clips;
    FrameStats _stats;
    FrameStats _lastStats;
    BatchListener* _listener = nullptr;
    // What the frame drew so far while it may lie under a cover, and the last covered frame's.
    bool _recording = false;
    std::vector<Op> _ops;
    std::vector<Quad> _opQuads;
    std::vector<Op> _cachedOps;
    std::vector<Quad> _cachedQuads;
    Size _design;
    Size _cachedDesign;
    bool _cacheValid = false;
    std::vector<Op> _previousOps; // The last covered frame's, to tell what stands still.
    std::vector<Quad> _previousQuads;
    Size _previousDesign;
    int _framesSincePicture = 0;
    size_t _textureBytesResident = 0;
    size_t _textureBytesUploadedTotal = 0;
    bool _inFrame = false;
};

} // namespace engine
