#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Scheduler.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Runs frames. One frame: the main-thread queue, input dispatch, the scheduler (timers,
// per-frame updates, actions), drawing, then the autorelease pool drains.
// Input and drawing are hooks so that this layer knows nothing of scenes or renderers; the
// scene layer installs them.
class Director {
public:
    static Director* getInstance();
    // Drops the scheduler, the queue and every hook; the next getInstance() starts afresh.
    static void destroyInstance();

    Scheduler* getScheduler() const { return _scheduler.get(); }
    MainThreadQueue& getMainThreadQueue() { return _queue; }
    // Thread-safe: runs `task` at the start of a later frame on the main thread.
    void performInMainThread(std::function<void()> task) { _queue.post(std::move(task)); }

    // Exactly one frame with the given delta; nothing happens while the loop is stopped.
    void mainLoop(float delta);

    // The frame loop, stopped in the background and restarted in the foreground.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }

    // Physical window size in pixels and the design resolution (exact fit: the design area
    // is stretched over the whole window).
    void setFrameSize(const Size& size) { _frameSize = size; }
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(const Size& size) { _designSize = size; }
    // The visible area in design units.
    const Size& getWinSize() const { return _designSize; }

    using Hook = std::function<void()>;
    void setInputHook(Hook hook) { _inputHook = std::move(hook); }
    void setDrawHook(Hook hook) { _drawHook = std::move(hook); }
    // Runs after the pool drains; the scene layer swaps scenes there.
    void setEndOfFrameHook(Hook hook) { _endOfFrameHook = std::move(hook); }
    // Runs when the instance is destroyed, latest first, while getInstance() still answers
    // with it: the singletons that live on the frame loop (scenes, actions, input, textures)
    // register their own destruction here so that they go with it.
    void addShutdownHook(Hook hook) { _shutdownHooks.push_back(std::move(hook)); }

    uint64_t getTotalFrames() const { return _totalFrames; }
    // Sum of the deltas of all frames run so far.
    double getTotalTime() const { return _totalTime; }
    float getDeltaTime() const { return _deltaTime; }

    // Set when the program asked to end (back key, window closed); the shell stops looping.
    // A program that cannot go on ends with a failure code, which the shell returns.
    void end(int exitCode = 0) {
        _ending = true;
        _exitCode = exitCode;
    }
    bool isEnding() const { return _ending; }
    int getExitCode() const { return _exitCode; }

private:
    Director();

    std::unique_ptr<Scheduler> _scheduler;
    MainThreadQueue _queue;
    Hook _inputHook;
    Hook _drawHook;
    Hook _endOfFrameHook;
    std::vector<Hook> _shutdownHooks;
    Size _frameSize{720, 1280};
    Size _designSize{720, 1280};
    double _animationInterval = 1.0 / 60.0;
    uint64_t _totalFrames = 0;
    double _totalTime = 0.0;
    float _deltaTime = 0.0f;
    bool _animating = true;
    bool _ending = false;
    int _exitCode = 0;
};

} // namespace engine
