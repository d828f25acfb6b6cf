#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One worker thread that runs tasks one after another in the order they were posted. It starts
// with the first task; destroying it runs whatever is still queued, then joins, so no work is
// lost and no thread outlives its owner. A build without threads runs each task as it is
// posted.
class SerialTaskThread {
public:
    SerialTaskThread() = default;
    ~SerialTaskThread();
    SerialTaskThread(const SerialTaskThread&) = delete;
    SerialTaskThread& operator=(const SerialTaskThread&) = delete;

    void post(std::function<void()> task);
    // Blocks until every task posted so far has finished.
    void waitIdle();

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _tasks;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};
