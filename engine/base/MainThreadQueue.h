#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Closures posted from any thread, run on the main thread at the start of a later frame, in
// the order posted. A closure posted while the queue runs waits for the next frame.
class MainThreadQueue {
public:
    void post(std::function<void()> task);
    // Runs what was posted before this call; returns how many ran.
    size_t runPending();
    size_t size() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _tasks;
};

} // namespace engine
