#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

// A full-screen node whose position places its bottom-left corner. It can take touches
// itself: with touch enabled, a listener at its drawing order calls the onTouch* operations.
class Layer : public Node {
public:
    static RefPtr<Layer> create();
    Layer();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    // Whether a touch the layer claims is kept from everything behind it (default true).
    void setSwallowsTouches(bool swallow);

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

protected:
    ~Layer() override;

private:
    RefPtr<EventListenerTouchOneByOne> _touchListener;
    bool _swallow = true;
};

} // namespace engine
