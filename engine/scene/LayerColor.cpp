/*
 * Fills the layer's content rectangle with one colour. The constructor splits the colour into the
 * node's colour and opacity, and drawing gets them back through the display state, already
 * combined with what the parents hand down.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
    return makeAutoreleased<LayerColor>(color);
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    RefPtr<LayerColor> layer = create(color);
    layer->setContentSize(Size(width, height));
    return layer;
}

LayerColor::LayerColor(const Color4B& color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform,
                      const DisplayState& state) {
    const Size& size = getContentSize();
    // The rectangle starts at the node's origin; position, scale and rotation come in through
    // transform. There is no texture, so the uv rectangle selects no picture part.
    Quad quad =
        QuadBuilder::make(transform, Rect(0, 0, size.width, size.height), Rect(0, 0, 1, 1), state);
    renderer.drawQuad(nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED, quad);
}

} // namespace engine
