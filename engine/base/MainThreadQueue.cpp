/*
 * Collects closures under a mutex and runs them in batches outside it, so a running task can post
 * again without deadlock.
 */
#include "engine/base/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(_mutex);
    _tasks.push_back(std::move(task));
}

size_t MainThreadQueue::runPending() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        running.swap(_tasks);
    }
    for (auto& task : running) {
        task();
    }
    return running.size();
}

size_t MainThreadQueue::size() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _tasks.size();
}

void MainThreadQueue::clear() {
    // Declared before the lock and so destroyed after it is released; destructors of captured
    // objects may then use the queue.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(_mutex);
    dropped.swap(_tasks);
}

} // namespace engine
