/*
 * Runs posted tasks one at a time, in order, on a thread that the first post starts. The mutex
 * guards the queue and both flags but is released while a task runs, so tasks can be posted
 * meanwhile.
 */
#include "game/data/SerialTaskThread.h"

#include "engine/base/Threads.h"

SerialTaskThread::~SerialTaskThread() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void SerialTaskThread::post(std::function<void()> task) {
    if constexpr (!engine::kHasThreads) {
        // One thread: the task runs now, so waiting for it never blocks.
        task();
        return;
    }
    bool onThread = true;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_thread.joinable()) {
            onThread = engine::startThread(
                _thread, [this] { run(); }, "saving");
        }
        if (onThread) {
            _tasks.push_back(std::move(task));
        }
    }
    if (!onThread) {
        // Without a thread the tasks run in order as they come, as in a build without threads.
        task();
        return;
    }
    _wake.notify_one();
}

void SerialTaskThread::waitIdle() {
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _tasks.empty() && !_busy; });
}

void SerialTaskThread::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
        // Reached with an empty queue only when stopping, so the destructor's join waits for the
        // tasks still queued.
        if (_tasks.empty()) {
            return;
        }
        std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        // Covers the time when the last task has left the queue but still runs, so waitIdle keeps
        // waiting.
        _busy = true;
        lock.unlock();
        task();
        // Destroys the task's captures outside the lock and before the thread counts as idle.
        task = nullptr;
        lock.lock();
        _busy = false;
        if (_tasks.empty()) {
            _idle.notify_all();
        }
    }
}
