/*
 * Holds a picture's pixels on the CPU until a back end reports them uploaded, and keeps a list of
 * the live textures. A deferred picture runs its source at the first getPendingImage(), which
 * isOpaque() and updatePixels() also go through. After markUploaded() the pixels and the source
 * are gone, and updates queue up for the back end instead of changing the pixels here.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Main thread only, like every texture.
std::vector<Texture2D*>& liveTextures() {
    // Plain pointers that own nothing: both constructors add the texture and the destructor takes
    // it out.
    static std::vector<Texture2D*> textures;
    return textures;
}
} // namespace

RefPtr<Texture2D> Texture2D::create(Image image) {
    if (image.empty()) {
        return nullptr;
    }
    return makeAutoreleased<Texture2D>(std::move(image));
}

RefPtr<Texture2D> Texture2D::createDeferred(int width, int height, int scale, PixelSource source) {
    if (width <= 0 || height <= 0 || !source) {
        return nullptr;
    }
    return makeAutoreleased<Texture2D>(width, height, scale, std::move(source));
}

Texture2D::Texture2D(int width, int height, int scale, PixelSource source)
    : _width(width), _height(height), _scale(scale > 0 ? scale : 1), _source(std::move(source)) {
    liveTextures().push_back(this);
}

// The size and scale are read before the image is moved from, because the class declares them
// ahead of _pending and members are initialised in that order.
Texture2D::Texture2D(Image image)
    : _width(image.getWidth()), _height(image.getHeight()), _scale(image.getScale()),
      _pending(std::move(image)) {
    liveTextures().push_back(this);
}

Texture2D::~Texture2D() {
    std::erase(liveTextures(), this);
    if (_backendId != 0) {
        if (Renderer* renderer = Renderer::getCurrent()) {
            renderer->releaseTexture(_backendId);
        }
    }
}

const Image* Texture2D::getPendingImage() const {
    if (!_pending && _source && _backendId == 0) {
        // The source is taken out and cleared before it runs, so it runs at most once: after a
        // failure later calls return null without reading again.
        PixelSource source = std::move(_source);
        _source = nullptr;
        std::optional<Image> image = source();
        if (image && (image->getWidth() != _width || image->getHeight() != _height)) {
            ORCHARD_LOGW("texture", "a picture announced as %d x %d reads as %d x %d; not drawn",
                         _width, _height, image->getWidth(), image->getHeight());
            image.reset();
        }
        _pending = std::move(image);
    }
    return _pending ? &*_pending : nullptr;
}

void Texture2D::markUploaded(uint32_t id) {
    _backendId = id;
    _pending.reset();
    _source = nullptr;
}

bool Texture2D::isOpaque() {
    // This makes a deferred picture read its pixels. Without pixels _opaque stays unset, so the
    // false returned then is not remembered as an answer.
    if (!_opaque && getPendingImage()) {
        const std::vector<uint8_t>& data = _pending->getData();
        bool opaque = true;
        // Alpha is the fourth byte of each texel, so the scan visits bytes 3, 7, 11 and so on, and
        // stops at the first that is not 255.
        for (size_t i = 3; i < data.size() && opaque; i += 4) {
            opaque = data[i] == 255;
        }
        _opaque = opaque;
    }
    return _opaque.value_or(false);
}

bool Texture2D::updatePixels(int x, int y, const Image& image) {
    if (x < 0 || y < 0 || image.empty() || x + image.getWidth() > _width ||
        y + image.getHeight() > _height) {
        ORCHARD_LOGW("render", "a %d x %d update at %d,%d does not fit a %d x %d texture",
                     image.getWidth(), image.getHeight(), x, y, _width, _height);
        return false;
    }
    ++_version;
    // The new texels may change the answer, so isOpaque() has to look again.
    _opaque.reset();
    if (!getPendingImage()) {
        _updates.push_back({x, y, image});
        return true;
    }
    const size_t row = size_t(image.getWidth()) * 4;
    for (int r = 0; r < image.getHeight(); ++r) {
        // For a texture 100 wide, an update at (10, 2) writes its first row from byte (2 * 100 +
        // 10) * 4 = 840, and each further row 400 bytes later.
        std::copy_n(image.getData().data() + size_t(r) * row, row,
                    _pending->getData().data() + (size_t(y + r) * size_t(_width) + size_t(x)) * 4);
    }
    return true;
}

void Texture2D::forEachLiveTexture(const std::function<void(Texture2D&)>& visit) {
    // Walking a copy keeps the loop valid when a visit creates a texture and the live list grows;
    // the new texture is not visited.
    std::vector<Texture2D*> snapshot = liveTextures();
    for (Texture2D* texture : snapshot) {
        visit(*texture);
    }
}

} // namespace engine
