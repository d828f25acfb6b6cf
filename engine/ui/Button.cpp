/*
 * Picks one of three pictures from the widget's enabled and highlighted state on each draw, and
 * paints the title over it. The title is a Label kept outside the node tree: it is made anew when
 * its text or font changes and drawn by hand, centred.
 */
#include "engine/ui/Button.h"

namespace engine {

namespace {
constexpr float kPressedZoom = 1.1f;

AffineTransform translated(const AffineTransform& t, float dx, float dy) {
    return t * AffineTransform{1, 0, 0, 1, dx, dy};
}
} // namespace

RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed,
                              const std::string& disabled) {
    RefPtr<Button> button = makeAutoreleased<Button>();
    button->loadTextureNormal(normal);
    button->loadTexturePressed(pressed);
    button->loadTextureDisabled(disabled);
    return button;
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::loadTextureNormal(const std::string& fileName) {
    _normal.load(fileName);
    // Until a size is set, each new normal picture resizes the button. The call names Widget
    // because the override here would mark the size as set by the caller.
    if (!_sizeSet) {
        Widget::setContentSize(_normal.getSize());
    }
}

void Button::loadTexturePressed(const std::string& fileName) {
    _pressed.load(fileName);
}

void Button::loadTextureDisabled(const std::string& fileName) {
    _disabled.load(fileName);
}

void Button::setContentSize(const Size& size) {
    _sizeSet = true;
    Widget::setContentSize(size);
}

void Button::setTitleText(const std::string& text) {
    _titleText = text;
    rebuildTitle();
}

std::string Button::getTitleText() const {
    return _titleText;
}

void Button::setTitleFontName(const std::string& fontName) {
    _titleStyle.fontName = fontName;
    rebuildTitle();
}

void Button::setTitleFontSize(float size) {
    _titleStyle.fontSize = size;
    rebuildTitle();
}

// Empty text means no label at all, but the style is kept, so the font may be set before the text.
// The colour is not part of the label; it is mixed in while drawing and needs no rebuild.
void Button::rebuildTitle() {
    _title = _titleText.empty()
                 ? nullptr
                 : Label::create(_titleText, _titleStyle.fontName, _titleStyle.fontSize, Size(),
                                 TextHAlignment::CENTER, TextVAlignment::CENTER);
}

int Button::getShownPicture() const {
    // Disabled wins over highlighted.
    if (!isEnabled()) {
        return 2;
    }
    return isHighlighted() ? 1 : 0;
}

// Falls back to the normal picture when the wanted one is empty. getShownPicture still reports the
// state then, which is how draw knows that it has to zoom.
const WidgetPicture& Button::shownPicture() const {
    int shown = getShownPicture();
    if (shown == 2 && !_disabled.empty()) {
        return _disabled;
    }
    if (shown == 1 && !_pressed.empty()) {
        return _pressed;
    }
    return _normal;
}

void Button::draw(Renderer& renderer, const AffineTransform& transform, const DisplayState& state) {
    const Size& size = getContentSize();
    Rect area(0, 0, size.width, size.height);
    // Grows evenly around the centre: a 100 by 40 button is drawn 110 by 44 from (-5, -2). The
    // content size stays the same, and so does the title.
    if (getShownPicture() == 1 && _pressed.empty() && _zoomOnPress) {
        float w = size.width * kPressedZoom, h = size.height * kPressedZoom;
        area = Rect((size.width - w) / 2, (size.height - h) / 2, w, h);
    }
    shownPicture().draw(renderer, transform, state, area);
    if (_title) {
        DisplayState titleState = state;
        titleState.color = multiplyColor(state.color, _titleColor);
        Size t = _title->getContentSize();
        // The shift is half the space left over, so a title 60 wide on a button 100 wide moves by
        // 20. A wider title gets a negative shift and sticks out equally on both sides.
        _title->draw(
            renderer,
            translated(transform, (size.width - t.width) / 2, (size.height - t.height) / 2),
            titleState);
    }
}

} // namespace engine
