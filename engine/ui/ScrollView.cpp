/*
 * Scrolls by moving one inner layout inside a clipping view. Children and name lookups are
 * forwarded to that inner layout, while drags and jumps go through jumpToPosition, which limits
 * the position so the view stays covered.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Touch.h"

#include <algorithm>

namespace engine {

RefPtr<ScrollView> ScrollView::create() {
    return makeAutoreleased<ScrollView>();
}

ScrollView::ScrollView() : _inner(Layout::create()) {
    // The base version is needed here: this class's own addChild would add the inner layout to
    // itself.
    Layout::addChild(_inner.get());
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // Reapplies the minimum size and position limits. An inner height of 300 grows to 400 with a
    // 400-high view, but stays 300 when the view shrinks to 100.
    setInnerContainerSize(_inner->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    _inner->setContentSize(
        Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    jumpToPosition(_inner->getPosition());
}

Size ScrollView::getInnerContainerSize() const {
    return _inner->getContentSize();
}

Vec2 ScrollView::clamp(const Vec2& position) const {
    const Size& view = getContentSize();
    const Size& inner = _inner->getContentSize();
    // With a view 100 wide and an inner area 300 wide, x may run from -200 to 0. The inner area
    // must not be smaller than the view, or the lower bound would exceed the upper one.
    return Vec2(std::clamp(position.x, view.width - inner.width, 0.0f),
                std::clamp(position.y, view.height - inner.height, 0.0f));
}

void ScrollView::jumpToPosition(const Vec2& position) {
    _inner->setPosition(clamp(position));
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return _inner->getPosition();
}

void ScrollView::jumpToTop() {
    // Y points up, so the top shows at the lowest allowed y: 100 - 300 = -200 for those heights.
    jumpToPosition(
        Vec2(_inner->getPositionX(), getContentSize().height - getInnerContainerSize().height));
}

void ScrollView::jumpToBottom() {
    jumpToPosition(Vec2(_inner->getPositionX(), 0.0f));
}

void ScrollView::addChild(Node* child) {
    _inner->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    _inner->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    _inner->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    _inner->addChild(child, localZOrder, name);
}

Widget* ScrollView::getChildWidget(const std::string& name) const {
    return _inner->getChildWidget(name);
}

void ScrollView::onTouchMoved(Touch* touch) {
    Vec2 delta = touch->getDelta();
    // The view may be scaled or turned: move by the finger's path in the view's own space.
    Vec2 local =
        convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getLocation() - delta);
    if (_direction == Direction::VERTICAL) {
        local.x = 0;
    } else if (_direction == Direction::HORIZONTAL) {
        local.y = 0;
    }
    jumpToPosition(_inner->getPosition() + local);
    Layout::onTouchMoved(touch);
}

} // namespace engine
