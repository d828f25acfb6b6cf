#include "engine/scene/ProgressBar.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/QuadBuilder.h"

#include <algorithm>

namespace engine {

RefPtr<ProgressBar> ProgressBar::create(const std::string& fileName, float percent) {
    SpriteFrame picture = SpriteFrameCache::getInstance()->getPicture(fileName);
    if (!picture) {
        ORCHARD_LOGW("scene", "bar picture '%s' is missing; the bar draws nothing",
                     fileName.c_str());
    }
    auto bar = makeAutoreleased<ProgressBar>(picture);
    bar->setPercent(percent);
    return bar;
}

ProgressBar::ProgressBar(const SpriteFrame& picture) : _picture(picture) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(picture.getSize());
}

void ProgressBar::setPercent(float percent) {
    _percent = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const AffineTransform& transform,
                       const DisplayState& state) {
    if (!_picture || _percent <= 0.0f) {
        return;
    }
    Size size = getContentSize();
    float fraction = _percent / 100.0f;
    Quad quad = QuadBuilder::make(transform, Rect(0, 0, size.width * fraction, size.height),
                                  _picture.uvOf(Rect(0, 0, fraction, 1)), state);
    renderer.drawQuad(_picture.texture.get(), BlendFunc::ALPHA_NON_PREMULTIPLIED, quad);
}

} // namespace engine
