/*
 * Holds an on/off state that a completed click flips, and draws a background chosen by the
 * widget's state with the cross over it when on. Both pictures are stretched over the content
 * size, which follows the background picture until a size is set.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

RefPtr<CheckBox> CheckBox::create(const std::string& background, const std::string& cross) {
    RefPtr<CheckBox> box = makeAutoreleased<CheckBox>();
    box->loadTextureBackGround(background);
    box->loadTextureFrontCross(cross);
    return box;
}

CheckBox::CheckBox() {
    setTouchEnabled(true);
}

void CheckBox::loadTextureBackGround(const std::string& fileName) {
    _background.load(fileName);
    if (!_sizeSet) {
        Widget::setContentSize(_background.getSize());
    }
}

void CheckBox::loadTextureBackGroundSelected(const std::string& fileName) {
    _backgroundSelected.load(fileName);
}

void CheckBox::loadTextureFrontCross(const std::string& fileName) {
    _cross.load(fileName);
}

void CheckBox::loadTextureDisabled(const std::string& fileName) {
    _disabled.load(fileName);
}

void CheckBox::setContentSize(const Size& size) {
    _sizeSet = true;
    Widget::setContentSize(size);
}

void CheckBox::releaseUpEvent() {
    // The listener may drop the last other reference to this box, and the box is still used after
    // the callback.
    RefPtr<CheckBox> keep(this);
    // Flipped before the callback, so a listener that asks isSelected gets the new state.
    _selected = !_selected;
    if (_eventCallback) {
        // Called through a copy, since the listener may replace _eventCallback while it runs.
        EventCallback callback = _eventCallback;
        callback(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
    }
    Widget::releaseUpEvent();
}

void CheckBox::draw(Renderer& renderer, const AffineTransform& transform,
                    const DisplayState& state) {
    Rect area(0, 0, getContentSize().width, getContentSize().height);
    const WidgetPicture* back = &_background;
    // A disabled box without a disabled picture falls through to the next choices.
    if (!isEnabled() && !_disabled.empty()) {
        back = &_disabled;
    } else if (isHighlighted() && !_backgroundSelected.empty()) {
        back = &_backgroundSelected;
    }
    back->draw(renderer, transform, state, area);
    if (_selected) {
        _cross.draw(renderer, transform, state, area);
    }
}

} // namespace engine
