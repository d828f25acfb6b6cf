/*
 * Holds a texture with its file name and draws all or part of it as one quad. Widgets supply the
 * transform, display state and target area.
 */
#include "engine/ui/WidgetPicture.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/QuadBuilder.h"

#include <algorithm>

namespace engine {

bool WidgetPicture::load(const std::string& fileName) {
    _fileName = fileName;
    _texture = fileName.empty() ? nullptr : TextureCache::getInstance()->addImage(fileName);
    // Clearing with an empty name counts as success; only a named picture that fails to load
    // returns false.
    return fileName.empty() || _texture;
}

void WidgetPicture::setTexture(Texture2D* texture, const std::string& fileName) {
    _texture = texture;
    _fileName = fileName;
}

void WidgetPicture::draw(Renderer& renderer, const AffineTransform& transform,
                         const DisplayState& state, const Rect& area, float fraction,
                         bool fromRight) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (!_texture || fraction <= 0.0f || area.size.width <= 0 || area.size.height <= 0) {
        return;
    }
    float shown = area.size.width * fraction;
    float x = fromRight ? area.getMaxX() - shown : area.getMinX();
    // Cuts the texture by the same fraction as the area, so nothing is squeezed. For width 200 and
    // fraction 0.25 from the right, x is 150, shown is 50 and u runs from 0.75 to 1.
    Rect uv(fromRight ? 1.0f - fraction : 0.0f, 0.0f, fraction, 1.0f);
    Quad quad =
        QuadBuilder::make(transform, Rect(x, area.getMinY(), shown, area.size.height), uv, state);
    renderer.drawQuad(_texture.get(), BlendFunc::ALPHA_NON_PREMULTIPLIED, quad);
}

} // namespace engine
