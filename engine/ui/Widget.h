#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/TeachWidget.h"

#include <functional>
#include <string>

namespace engine {

class EventListenerTouchOneByOne;
class LayoutAnimationSet;
class Touch;

// The base of every widget of a layout: a node with a name, touch phases and the tutorial
// gate. With touch enabled it claims touches that begin on its rectangle (and inside every
// clipping ancestor), tracks whether the finger is still on it, and on release delivers the
// click (ENDED) when the finger is still on it and the tutorial gate lets it through, or a
// cancel (CANCELED) when the finger has left it. A click the gate refuses delivers nothing.
// Opacity and colour cascade to the children, so a panel fades as a whole.
class Widget : public Node, public TeachWidget {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static RefPtr<Widget> create();
    Widget();

    // The kind as layout files name it ("Panel", "Button", ...).
    virtual const char* getTypeName() const { return "Widget"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // A disabled widget takes no touches (and buttons show their disabled picture).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Whether a claimed touch is kept from everything behind (default true).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallow; }
    // True while a claimed touch is down on the widget.
    bool isHighlighted() const { return _highlighted; }

    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { _clickCallback = std::move(callback); }

    // Children: the widget child of that name, or one found along a path "a/b/c".
    virtual Widget* getChildWidget(const std::string& name) const;
    Widget* getWidgetByPath(const std::string& path) const;
    // Depth first through the whole subtree (the widget itself included).
    Widget* seekWidgetByName(const std::string& name);

    // Children outside the widget's rectangle are cut off (and cannot be touched there).
    virtual void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const { return _clipping; }

    // The layout animations of a layout's root (null on other widgets).
    LayoutAnimationSet* getLayoutAnimations() const { return _animations.get(); }
    void setLayoutAnimations(LayoutAnimationSet* animations);
    // The scale the widget stands at outside its layout's animations, which scale it relative
    // to this (a layout animated at scale 1 stays fitted to a screen that grew it). Sets the
    // widget's scale too.
    void setBaseScale(float scale);
    float getBaseScale() const { return _baseScale; }

    // The layout file the widget was read from ("" when made in code), for log lines.
    const std::string& getLayoutFile() const { return _layoutFile; }
    void setLayoutFile(const std::string& file) { _layoutFile = file; }

    // The tutorial finger: made by the installed gate, turned by `rotation`, placed at
    // (x * width, y * height) in the widget's space, mirrored when `flip`, playing "pointing".
    void showTeachArrow(const RefPtr<Node>& arrow, float rotation, float x, float y,
                        bool flip) override;

    // Touch entry points (the listener calls them; tests may too).
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    // A widget that covers the whole window (a panel's veil): once it has drawn, what was drawn
    // before it lies under it, and the renderer may keep that as one picture (coverBelow).
    void setCoversBelow(bool covers) { _coversBelow = covers; }
    bool getCoversBelow() const { return _coversBelow; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform,
               const DisplayState& parentState) override;

protected:
    ~Widget() override;

    // Whether the world point is on the widget and not cut off by a clipping ancestor.
    bool isTouchInside(const Vec2& worldPoint) const;
    virtual void onPressStateChanged() {}
    // The click: ENDED to the touch callback, then the click callback.
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    void pushDownEvent();
    void moveEvent();
    void setHighlighted(bool highlighted);

private:
    void updateListener();

    RefPtr<EventListenerTouchOneByOne> _listener;
    RefPtr<LayoutAnimationSet> _animations;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    std::string _layoutFile;
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _swallow = true;
    bool _highlighted = false;
    bool _clipping = false;
    bool _coversBelow = false;
    float _baseScale = 1.0f;
};

} // namespace engine
