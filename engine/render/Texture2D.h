#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// A picture the renderer can draw. The pixels stay on the CPU until a back end uploads them
// (the null back end never does); afterwards only the back end's handle is kept. A picture
// made from a file can leave its pixels in the file until they are first asked for, so that
// a picture made but never drawn (a map tile nobody scrolls to) costs no memory.
class Texture2D : public Ref {
public:
    // Reads the pixels of a deferred picture: nullopt when they cannot be had any more.
    using PixelSource = std::function<std::optional<Image>()>;

    static RefPtr<Texture2D> create(Image image);
    // A picture of a known size whose pixels `source` reads on first ask. Pixels of another
    // size than announced are refused with a log line, and the picture then draws nothing.
    static RefPtr<Texture2D> createDeferred(int width, int height, int scale, PixelSource source);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    // The size in design units: one pixel is one unit, except in a 2x (3x, 4x) picture, whose
    // pixels are drawn at half (a third, a quarter) of their size so that it stays sharp on
    // windows larger than the design.
    Size getContentSize() const { return Size(float(_width) / _scale, float(_height) / _scale); }
    int getContentScale() const { return _scale; }

    // Every texel fully opaque. Known only while the pixels are still here (false afterwards
    // unless asked before): asked by the renderer of a picture that covers the whole frame.
    bool isOpaque();

    // The back end's handle, 0 while not uploaded.
    uint32_t getBackendId() const { return _backendId; }
    // The pixels not yet uploaded, or null; a deferred picture reads them here, once.
    const Image* getPendingImage() const;
    // Whether pixels are held on the CPU now, without reading deferred ones.
    bool holdsPixels() const { return _pending.has_value(); }
    // Called by a back end: the pixels now live on the GPU under `id`.
    void markUploaded(uint32_t id);
    // Called by a back end that goes away: the handle is gone and cannot come back.
    void forgetBackend() { _backendId = 0; }

    // Puts `image` at texel (x, y), rows from the top: into the pixels not yet uploaded, or for
    // the back end to send before the texture is next drawn. Refused (false) unless it fits.
    bool updatePixels(int x, int y, const Image& image);
    // Changes with every update: what was drawn from the texture before may look different now.
    uint32_t getVersion() const { return _version; }
    struct Update {
        int x = 0;
        int y = 0;
        Image image;
    };
    // Called by a back end that holds the texture: the updates it has not sent yet.
    bool hasUpdates() const { return !_updates.empty(); }
    std::vector<Update> takeUpdates() { return std::exchange(_updates, {}); }

    // Every texture alive, for a back end that must let go of its handles.
    static void forEachLiveTexture(const std::function<void(Texture2D&)>& visit);

    // Use create(); the destructor is protected so that textures only live on the heap.
    explicit Texture2D(Image image);
    Texture2D(int width, int height, int scale, PixelSource source);

protected:
    ~Texture2D() override;

private:
    int _width;
    int _height;
    int _scale;
    uint32_t _backendId = 0;
    // Filled from `_source` on first ask, which a const look at the pixels may make.
    mutable std::optional<Image> _pending;
    mutable PixelSource _source;
    std::vector<Update> _updates;
    uint32_t _version = 0;
    std::optional<bool> _opaque;
};

} // namespace engine
