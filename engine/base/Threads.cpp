/*
 * Turns a failed thread start into a log line and a false result instead of an exception.
 */
#include "engine/base/Threads.h"

#include "engine/base/Log.h"

#include <new>
#include <system_error>

namespace engine {

bool startThread(std::thread& thread, const std::function<void()>& body, const char* what) {
    try {
        // The thread passed in must not be joinable: assigning over a running one calls
        // std::terminate.
        thread = std::thread(body);
        return true;
    } catch (const std::system_error& error) {
        ORCHARD_LOGE("thread", "no thread for %s (%s); it runs on the main thread", what,
                     error.what());
    } catch (const std::bad_alloc&) {
        ORCHARD_LOGE("thread", "no memory for a thread for %s; it runs on the main thread", what);
    }
    return false;
}

} // namespace engine
