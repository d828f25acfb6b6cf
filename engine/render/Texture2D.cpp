#include "engine/render/Texture2D.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Main thread only, like every texture.
std::vector<Texture2D*>& liveTextures() {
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

void Texture2D::markUploaded(uint32_t id) {
    _backendId = id;
    _pending.reset();
}

void Texture2D::forEachLiveTexture(const std::function<void(Texture2D&)>& visit) {
    std::vector<Texture2D*> snapshot = liveTextures();
    for (Texture2D* texture : snapshot) {
        visit(*texture);
    }
}

} // namespace engine
