#pragma once

#include <functional>

namespace engine {

// What a worker thread does as its last act. On Android the host installs a hook that
// detaches the thread from the Java virtual machine (engine calls on the worker may have
// attached it); on the desktop there is none.
class WorkerThreadHooks {
public:
    // Main thread, before the workers that should run it start.
    static void setExitHook(std::function<void()> hook);
    // Called by a worker just before it ends.
    static void onWorkerExit();
};

} // namespace engine
