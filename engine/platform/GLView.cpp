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
    // The drawing keeps the design's shape in a window resized to another one (see the
    // renderer), so a point is measured against the letterboxed area.
    Size design = getDesignResolutionSize();
    Rect area = letterbox(_frameSize, design);
    float w = area.size.width > 0 ? area.size.width : 1.0f;
    float h = area.size.height > 0 ? area.size.height : 1.0f;
    return {(pixelX - area.origin.x) / w * design.width,
            (1.0f - (pixelY - area.origin.y) / h) * design.height};
}

} // namespace engine
