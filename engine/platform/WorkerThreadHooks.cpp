/*
 * Stores one process-wide exit hook under a mutex and runs it for ending workers.
 */
#include "engine/platform/WorkerThreadHooks.h"

#include <mutex>

namespace engine {

namespace {
std::mutex s_mutex;
std::function<void()> s_exitHook;
} // namespace

void WorkerThreadHooks::setExitHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_exitHook = std::move(hook);
}

void WorkerThreadHooks::onWorkerExit() {
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        // Copied so that it runs unlocked; otherwise a hook calling setExitHook would deadlock.
        hook = s_exitHook;
    }
    if (hook) {
        hook();
    }
}

} // namespace engine
