#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/EventListener.h"

#include <functional>

namespace engine {

class Touch;

// One touch at a time. A listener claims a touch by answering true from onTouchBegan; only
// claimers hear its moves and its end. A swallowing claimer keeps the touch from every
// listener after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static RefPtr<EventListenerTouchOneByOne> create() {
        return makeAutoreleased<EventListenerTouchOneByOne>();
    }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

private:
    bool _swallow = false;
};

} // namespace engine
