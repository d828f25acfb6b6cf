#pragma once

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

} // namespace engine
