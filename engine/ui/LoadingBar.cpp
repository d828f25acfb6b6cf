/*
 * Draws one picture cut to a fraction of the bar's width. The size follows the loaded picture
 * until someone sets one explicitly; the percentage is kept in range on entry, so drawing only
 * divides it.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

RefPtr<LoadingBar> LoadingBar::create(const std::string& fileName, float percent) {
    RefPtr<LoadingBar> bar = makeAutoreleased<LoadingBar>();
    bar->loadTexture(fileName);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() = default;

void LoadingBar::loadTexture(const std::string& fileName) {
    _picture.load(fileName);
    if (!_sizeSet) {
        // Calls the base version, since this class's own override would mark the size as
        // explicitly chosen.
        Widget::setContentSize(_picture.getSize());
    }
}

void LoadingBar::setContentSize(const Size& size) {
    _sizeSet = true;
    Widget::setContentSize(size);
}

void LoadingBar::setPercent(float percent) {
    // NaN and both infinities become 0, because std::clamp would let NaN through.
    _percent = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& transform,
                      const DisplayState& state) {
    _picture.draw(renderer, transform, state,
                  Rect(0, 0, getContentSize().width, getContentSize().height), _percent / 100.0f,
                  _direction == Direction::RIGHT);
}

} // namespace engine
