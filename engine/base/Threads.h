#pragma once

#include <functional>
#include <thread>

namespace engine {

// Whether this build can start threads. The browser build has one: threads there would need
// the page served cross-origin isolated, and the page's thread would block wherever it waits
// for a worker. So the work that goes to a worker elsewhere runs on the main thread there, on
// a later frame, and answers the same way (through the main-thread queue).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// Starts a copy of `body` on `thread`; false, with a log line naming `what`, when the system
// gives no thread (no memory for its stack, or a thread limit): the caller still has `body`
// and does the work on the main thread, as a build without threads does.
bool startThread(std::thread& thread, const std::function<void()>& body, const char* what);

} // namespace engine
