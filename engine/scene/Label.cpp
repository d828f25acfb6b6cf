/*
 * Renders a string to an image whenever the text or its layout changes, and draws the result as
 * one quad. The setters end in rebuild, which stores the pixels either in a shared page or in a
 * texture of the label's own, so at most one of the two is set. A label built by the constructor
 * alone has neither until a setter runs.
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
    // The old text's place is given back first, so a changing counter takes it again.
    _region = nullptr;
    _texture = nullptr;
    if (image) {
        // add only reads the image, so when it returns null the pixels are still there to be moved
        // into a separate texture.
        _region = TexturePages::forText().add(*image);
        _texture = _region ? nullptr : Texture2D::create(std::move(*image));
    }
    // When nothing was rendered, the node keeps the size of its requested box.
    setContentSize(_region    ? _region->getContentSize()
                   : _texture ? _texture->getContentSize()
                              : _style.dimensions);
}

Texture2D* Label::getTexture() const {
    return _region ? _region->getTexture() : _texture.get();
}

Rect Label::getTextureRect() const {
    if (_region) {
        return _region->getTexels();
    }
    return _texture ? Rect(0, 0, float(_texture->getPixelsWide()), float(_texture->getPixelsHigh()))
                    : Rect();
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, const DisplayState& state) {
    if ((!_region && !_texture) || _text.empty()) {
        return;
    }
    // The quad is sized by the content size, not by the texel counts that getTextureRect reports.
    const Size size = _region ? _region->getContentSize() : _texture->getContentSize();
    const Rect uv = _region ? _region->getTexCoords() : Rect(0, 0, 1, 1);
    Quad quad = QuadBuilder::make(transform, Rect(0, 0, size.width, size.height), uv, state);
    renderer.drawQuad(getTexture(), BlendFunc::ALPHA_NON_PREMULTIPLIED, quad);
}

} // namespace engine
