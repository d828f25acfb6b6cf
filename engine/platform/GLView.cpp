/*
 * Tracks the current view and the surface's pixel size, passes sizes on to the Director and reads
 * the design resolution back from it to convert points.
 */
#include "engine/platform/GLView.h"

#include "engine/base/Director.h"

namespace engine {

namespace {
GLView* s_view = nullptr;
}

GLView::GLView(std::string name, const Size& frameSize) : _name(std::move(name)) {
    setFrameSize(frameSize);
}

GLView::~GLView() {
    // Another view may be current by now and must stay so.
    if (s_view == this) {
        s_view = nullptr;
    }
}

GLView* GLView::getCurrent() {
    return s_view;
}

void GLView::setCurrent(GLView* view) {
    s_view = view;
}

void GLView::setFrameSize(const Size& size) {
    _frameSize = size;
    Director::getInstance()->setFrameSize(size);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    Director::getInstance()->setDesignResolutionSize(Size(width, height));
}

Size GLView::getDesignResolutionSize() const {
    return Director::getInstance()->getWinSize();
}

Vec2 GLView::convertToDesign(float pixelX, float pixelY) const {
    Size design = getDesignResolutionSize();
    // Avoids dividing by zero. On an 800 x 600 surface with a 400 x 300 design, pixel (200, 150)
    // becomes (100, 225).
    float w = _frameSize.width > 0 ? _frameSize.width : 1.0f;
    float h = _frameSize.height > 0 ? _frameSize.height : 1.0f;
    return {pixelX / w * design.width, (1.0f - pixelY / h) * design.height};
}

} // namespace engine
