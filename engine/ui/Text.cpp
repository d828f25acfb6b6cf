/*
 * Renders a string through a Label that is replaced whenever the text or style changes. Each
 * setter stores its value and calls rebuild, which also resizes the widget to the new label,
 * overriding a content size set earlier.
 */
#include "engine/ui/Text.h"

namespace engine {

RefPtr<Text> Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    RefPtr<Text> widget = makeAutoreleased<Text>();
    // Writes the style fields directly so that setString below builds the label just once, with
    // the final font and size.
    widget->_style.fontName = fontName;
    widget->_style.fontSize = fontSize;
    widget->setString(text);
    return widget;
}

Text::Text() = default;

void Text::setString(const std::string& text) {
    _text = text;
    rebuild();
}

void Text::setFontName(const std::string& fontName) {
    _style.fontName = fontName;
    rebuild();
}

void Text::setFontSize(float size) {
    _style.fontSize = size;
    rebuild();
}

void Text::setTextAreaSize(const Size& size) {
    _style.dimensions = size;
    rebuild();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    _style.hAlign = alignment;
    rebuild();
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    _style.vAlign = alignment;
    rebuild();
}

void Text::rebuild() {
    _label = Label::create(_text, _style.fontName, _style.fontSize, _style.dimensions,
                           _style.hAlign, _style.vAlign);
    setContentSize(_label->getContentSize());
}

void Text::draw(Renderer& renderer, const AffineTransform& transform, const DisplayState& state) {
    // A Text made by its constructor alone has no label until a setter runs.
    if (_label) {
        _label->draw(renderer, transform, state);
    }
}

} // namespace engine
