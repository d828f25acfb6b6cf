/*
 * Counts the blocks held and keeps one swallowing touch listener registered while the count is
 * above zero. The first block() installs it and the unblock() that brings the count back to zero
 * removes it, so each block() needs its own unblock(); blockFor() pairs the two through the
 * scheduler.
 */
#include "game/ui/InputBlocker.h"

#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

int s_blocks = 0;
engine::RefPtr<engine::EventListenerTouchOneByOne> s_listener;
// The scheduler needs a target for the timed unblock.
int s_timerTarget = 0;

void install() {
    s_listener = engine::EventListenerTouchOneByOne::create();
    s_listener->setSwallowTouches(true);
    s_listener->onTouchBegan = [](engine::Touch*) { return true; };
    engine::EventDispatcher::getInstance()->addEventListenerWithFixedPriority(
        s_listener.get(), InputBlocker::kPriority);
}

void uninstall() {
    if (s_listener) {
        if (auto* dispatcher = engine::EventDispatcher::getInstanceIfAny()) {
            dispatcher->removeEventListener(s_listener.get());
        }
        s_listener = nullptr;
    }
}

} // namespace

void InputBlocker::block() {
    if (s_blocks++ == 0) {
        install();
    }
}

void InputBlocker::unblock() {
    // An unblock() with no block held is ignored, so the count cannot go below zero.
    if (s_blocks == 0) {
        return;
    }
    if (--s_blocks == 0) {
        uninstall();
    }
}

void InputBlocker::blockFor(float seconds) {
    block();
    static int counter = 0;
    // The running number gives each timer its own key, so overlapping timed blocks do not share
    // one unblock.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [](float) { unblock(); }, &s_timerTarget, seconds, "unblock" + std::to_string(counter++));
}

bool InputBlocker::isBlocked() {
    return s_blocks > 0;
}

void InputBlocker::reset() {
    s_blocks = 0;
    uninstall();
}
