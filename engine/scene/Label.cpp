/*
 * Shows text by rendering it into a texture and drawing that as one quad. The setters for text,
 * dimensions and alignment store their value and call rebuild, which renders the whole text again
 * even if nothing changed. The constructor only stores the style; create sets the string and so
 * makes the first texture.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

RefPtr<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    TextStyle style{fontName, fontSize, dimensions, hAlign, vAlign};
    auto label = makeAutoreleased<Label>(style);
    label->setString(text);
    return label;
}

Label::Label(const TextStyle& style) : _style(style) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void Label::setString(const std::string& text) {
    _text = text;
    rebuild();
}

void Label::setDimensions(const Size& dimensions) {
    _style.dimensions = dimensions;
    rebuild();
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    _style.hAlign = hAlign;
    _style.vAlign = vAlign;
    rebuild();
}

void Label::rebuild() {
    std::optional<Image> image = TextRenderer::getInstance().render(_style, _text);
    _texture = image ? Texture2D::create(std::move(*image)) : nullptr;
    // Without a texture the label falls back to the requested dimensions, so layout still has a
    // size to use.
    setContentSize(_texture ? _texture->getContentSize() : _style.dimensions);
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, const DisplayState& state) {
    if (!_texture || _text.empty()) {
        return;
    }
    Size size = _texture->getContentSize();
    // The source rectangle from 0 to 1 covers the whole texture.
    Quad quad =
        QuadBuilder::make(transform, Rect(0, 0, size.width, size.height), Rect(0, 0, 1, 1), state);
    renderer.drawQuad(_texture.get(), BlendFunc::ALPHA_NON_PREMULTIPLIED, quad);
}

} // namespace engine
