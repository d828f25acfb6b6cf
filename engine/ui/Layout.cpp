/*
 * Paints a panel's own rectangle: first the colour, if it has any alpha, then the background
 * picture over it.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

RefPtr<Layout> Layout::create() {
    return makeAutoreleased<Layout>();
}

Layout::Layout() {
    setAnchorPoint(Vec2(0, 0));
}

void Layout::draw(Renderer& renderer, const AffineTransform& transform, const DisplayState& state) {
    Rect area(0, 0, getContentSize().width, getContentSize().height);
    if (_backgroundColor.a > 0) {
        DisplayState tinted = state;
        // The two alphas multiply, so 128 with 128 gives 64. The product is divided before it is
        // narrowed to a byte.
        tinted.opacity = uint8_t(unsigned(state.opacity) * _backgroundColor.a / 255);
        tinted.color = multiplyColor(
            state.color, Color3B{_backgroundColor.r, _backgroundColor.g, _backgroundColor.b});
        // The colour fill needs no texture, hence the null.
        renderer.drawQuad(nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED,
                          QuadBuilder::make(transform, area, Rect(0, 0, 1, 1), tinted));
    }
    _background.draw(renderer, transform, state, area);
}

} // namespace engine
