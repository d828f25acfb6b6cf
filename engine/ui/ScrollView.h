#pragma once

#include "engine/ui/Layout.h"

namespace engine {

// A window onto a larger inner area that the finger drags, vertically, horizontally or both,
// never past the inner area's edges. Children added to the view go into the inner area; the
// view cuts them off at its edges. Touches that begin on a touchable child belong to that child.
class ScrollView : public Layout {
public:
    enum class Direction { VERTICAL, HORIZONTAL, BOTH };

    static RefPtr<ScrollView> create();
    ScrollView();

    const char* getTypeName() const override { return "ScrollView"; }

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    // At least the view's own size.
    void setInnerContainerSize(const Size& size);
    Size getInnerContainerSize() const;
    Layout* getInnerContainer() const { return _inner.get(); }
    // The inner area's bottom-left corner in the view, kept within the allowed range.
    void jumpToPosition(const Vec2& position);
    Vec2 getInnerContainerPosition() const;
    void jumpToTop();
    void jumpToBottom();

    void setContentSize(const Size& size) override;
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    Widget* getChildWidget(const std::string& name) const override;

    void onTouchMoved(Touch* touch) override;

protected:
    ~ScrollView() override = default;

private:
    Vec2 clamp(const Vec2& position) const;

    RefPtr<Layout> _inner;
    Direction _direction = Direction::VERTICAL;
};

} // namespace engine
