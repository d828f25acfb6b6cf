#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class EventListenerScrollWheel;
}

// A layer that scrolls itself along one axis under the finger and glides on with inertia
// after release, easing back when it is let go past either end. Its position along the axis
// is the scroll offset (0 at the near end, negative towards the far end).
class UtilScrollView : public engine::Layer {
public:
    static constexpr int kVertical = 1;
    static constexpr int kHorizontal = 2;
    // How far the content may be pulled past an end, and the glide's limits.
    static constexpr float kOverPull = 100.0f;
    static constexpr float kMaxReleaseSpeed = 160.0f;
    static constexpr float kGlideInterval = 0.016f;
    static constexpr float kSettleDuration = 0.1f;
    // How far one notch of the mouse wheel moves the content.
    static constexpr float kWheelStep = 120.0f;

    static engine::RefPtr<UtilScrollView> create(int orientation, const engine::Size& size);
    UtilScrollView(int orientation, const engine::Size& size);

    int getOrientation() const { return _orientation; }
    void setOrientation(int orientation) { _orientation = orientation; }
    const engine::Size& getScrollArea() const { return _scrollArea; }
    void setScrollArea(const engine::Size& area) { _scrollArea = area; }
    // The scroll area becomes `size` times the view's scale.
    void setSize(const engine::Size& size);
    float getMaxBorder() const;
    float getMinBorder() const { return 0.0f; }
    float getSpeed() const { return _speed; }

    // Both put the point v (in content units) at the window's near edge, or stop at an end.
    void jumpToPoint(float v);
    void scrollToPoint(float v, float duration);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // The desktop's mouse wheel: the content moves by whole steps and stays within its ends.
    // Refused while the view takes no touches (a scroll of its own is running).
    bool onScrollWheel(float amount);

    void glideStep();

protected:
    ~UtilScrollView() override;

private:
    float axisOf(const engine::Vec2& point) const;
    float windowAlongAxis() const;
    // The offset at which the content's far end meets the window's (0 for a short content).
    float farEnd() const;
    float offsetFor(float v) const;
    float offset() const { return axisOf(getPosition()); }
    engine::Vec2 positionAt(float offset) const;
    void setOffset(float offset) { setPosition(positionAt(offset)); }
    void settle();

    int _orientation;
    engine::Size _scrollArea;
    engine::Vec2 _lastLocation;
    bool _hasLastLocation = false;
    float _moves[3] = {0, 0, 0}; // Newest first.
    float _speed = 0.0f;
    engine::RefPtr<engine::EventListenerScrollWheel> _wheel;
};
