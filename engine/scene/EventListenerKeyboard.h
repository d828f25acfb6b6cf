#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/KeyCode.h"

#include <functional>

namespace engine {

// Key presses and releases; every enabled listener hears them, in dispatch order.
class EventListenerKeyboard : public EventListener {
public:
    static RefPtr<EventListenerKeyboard> create() {
        return makeAutoreleased<EventListenerKeyboard>();
    }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

} // namespace engine
