/*
 * Creates the one Director on first use, runs its frames in a fixed order and, at shutdown, runs
 * the registered hooks before deleting it.
 */
#include "engine/base/Director.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

namespace {
Director* s_director = nullptr;
}

Director* Director::getInstance() {
    if (!s_director) {
        s_director = new Director;
    }
    return s_director;
}

void Director::destroyInstance() {
    if (!s_director) {
        return;
    }
    // A hook may register another one (a singleton first created while others shut down).
    while (!s_director->_shutdownHooks.empty()) {
        // Moved out and popped before the call, because the hook may append to this same vector
        // and reallocate it.
        Hook hook = std::move(s_director->_shutdownHooks.back());
        s_director->_shutdownHooks.pop_back();
        hook();
    }
    Director* d = s_director;
    s_director = nullptr;
    delete d;
}

Director::Director() : _scheduler(std::make_unique<Scheduler>()) {}

void Director::mainLoop(float delta) {
    if (!_animating) {
        return;
    }
    _deltaTime = delta;
    _queue.runPending();
    if (_inputHook) {
        _inputHook();
    }
    _scheduler->update(delta);
    if (_drawHook) {
        _drawHook();
    }
    // Drained after drawing, so that objects put in this pool by tasks, input or updates are still
    // alive when the frame is drawn.
    PoolManager::getInstance().getCurrentPool().clear();
    if (_endOfFrameHook) {
        _endOfFrameHook();
    }
    ++_totalFrames;
    _totalTime += delta;
}

} // namespace engine
