/*
 * Shows one picture stretched over the widget's content size, which follows the picture until the
 * caller sets one.
 */
#include "engine/ui/ImageView.h"

namespace engine {

RefPtr<ImageView> ImageView::create(const std::string& fileName) {
    RefPtr<ImageView> image = makeAutoreleased<ImageView>();
    image->loadTexture(fileName);
    return image;
}

ImageView::ImageView() = default;

void ImageView::loadTexture(const std::string& fileName) {
    _picture.load(fileName);
    // Calls Widget's version directly; the override below would set _sizeSet, and later pictures
    // would no longer resize the view.
    if (!_sizeSet) {
        Widget::setContentSize(_picture.getSize());
    }
}

void ImageView::setContentSize(const Size& size) {
    _sizeSet = true;
    Widget::setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const AffineTransform& transform,
                     const DisplayState& state) {
    _picture.draw(renderer, transform, state,
                  Rect(0, 0, getContentSize().width, getContentSize().height));
}

} // namespace engine
