/*
 * Holds one picture and draws all of it or a slice from either side, cutting the target rectangle
 * and the texture area by the same fraction so the picture keeps its scale.
 */
#include "engine/ui/WidgetPicture.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/QuadBuilder.h"

#include <algorithm>

namespace engine {

bool WidgetPicture::load(const std::string& fileName) {
    _fileName = fileName;
    _frame =
        fileName.empty() ? SpriteFrame() : SpriteFrameCache::getInstance()->getPicture(fileName);
    // An empty name counts as success. After a failed load the requested name is kept although the
    // picture is empty.
    return fileName.empty() || _frame;
}

void WidgetPicture::setTexture(Texture2D* texture, const std::string& fileName) {
    _frame = SpriteFrame::wholeOf(texture);
    _fileName = fileName;
}

void WidgetPicture::draw(Renderer& renderer, const AffineTransform& transform,
                         const DisplayState& state, const Rect& area, float fraction,
                         bool fromRight) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (!_frame || fraction <= 0.0f || area.size.width <= 0 || area.size.height <= 0) {
        return;
    }
    // With an area at x 10, width 200 and fraction 0.25, 50 units show: from the left at x 10,
    // from the right at x 160 using the picture's last quarter.
    float shown = area.size.width * fraction;
    float x = fromRight ? area.getMaxX() - shown : area.getMinX();
    Rect uv = _frame.uvOf(Rect(fromRight ? 1.0f - fraction : 0.0f, 0.0f, fraction, 1.0f));
    Quad quad =
        QuadBuilder::make(transform, Rect(x, area.getMinY(), shown, area.size.height), uv, state);
    renderer.drawQuad(_frame.texture.get(), BlendFunc::ALPHA_NON_PREMULTIPLIED, quad);
}

} // namespace engine
