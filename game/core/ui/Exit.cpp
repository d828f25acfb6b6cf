/*
 * Registers one keyboard listener through a lazily created singleton and turns a released back key
 * into the end of the application. Creating the handler also ties its destruction to the
 * Director's shutdown.
 */
#include "game/core/ui/Exit.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"

namespace {
engine::SingletonRef<Exit> s_exit;
}

Exit* Exit::getInstance() {
    // The check keeps the hook to one per created instance; repeated calls only return the
    // handler.
    if (!s_exit.get()) {
        s_exit.getOrCreate([] { return new Exit; });
        // The listener lives on the Director's dispatcher, so the handler goes with it.
        engine::Director::getInstance()->addShutdownHook([] { Exit::destroyInstance(); });
    }
    return s_exit.get();
}

void Exit::destroyInstance() {
    s_exit.reset();
}

Exit::Exit() : _listener(engine::EventListenerKeyboard::create()) {
    _listener->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::BACK) {
            onBackReleased();
        }
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(_listener,
                                                                              kListenerPriority);
}

Exit::~Exit() {
    // With no dispatcher left there is nothing to unregister from, so removal is skipped.
    if (auto* dispatcher = engine::EventDispatcher::getInstanceIfAny()) {
        dispatcher->removeEventListener(_listener);
    }
}

bool Exit::isListening() const {
    return _listener->isRegistered();
}

void Exit::onBackReleased() {
    // Removed first, so another release of the key cannot call end() a second time.
    engine::EventDispatcher::getInstance()->removeEventListener(_listener);
    ORCHARD_LOGI("main", "back key: the application ends");
    engine::Director::getInstance()->end();
}
