/*
 * Shows text through a LabelAtlas and takes its size from it. setProperty makes the atlas and must
 * run before anything can be drawn; later setString calls reuse that atlas.
 */
#include "engine/ui/TextAtlas.h"

namespace engine {

RefPtr<TextAtlas> TextAtlas::create(const std::string& text, const std::string& charMapFile,
                                    int itemWidth, int itemHeight, char startChar) {
    RefPtr<TextAtlas> widget = makeAutoreleased<TextAtlas>();
    widget->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return widget;
}

TextAtlas::TextAtlas() = default;

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, char startChar) {
    _charMapFile = charMapFile;
    _atlas = LabelAtlas::create(text, charMapFile, itemWidth, itemHeight, startChar);
    // Stores the text and copies the new atlas's size to the widget, which creating the atlas
    // alone would not do.
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    // Kept even without an atlas, so getString still returns it.
    _text = text;
    if (_atlas) {
        _atlas->setString(text);
        setContentSize(_atlas->getContentSize());
    }
}

void TextAtlas::draw(Renderer& renderer, const AffineTransform& transform,
                     const DisplayState& state) {
    if (_atlas) {
        _atlas->draw(renderer, transform, state);
    }
}

} // namespace engine
