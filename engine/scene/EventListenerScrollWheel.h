#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/EventListener.h"

#include <functional>

namespace engine {

// The mouse wheel over a point of the design area. `amount` counts notches, positive when the
// wheel turns away from the player (the content above comes into view). The first listener in
// dispatch order that answers true takes the turn; the ones after it hear nothing.
class EventListenerScrollWheel : public EventListener {
public:
    static RefPtr<EventListenerScrollWheel> create() {
        return makeAutoreleased<EventListenerScrollWheel>();
    }

    std::function<bool(const Vec2& location, float amount)> onScroll;
};

} // namespace engine
