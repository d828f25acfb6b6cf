/*
 * Filters log lines by level and sends them to the installed sink or, without one, to stderr.
 * logf() formats into a fixed buffer and passes the result to log(), where the level test and the
 * output happen under one mutex. The setters take the same mutex, so sink and level can change
 * while other threads log.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
    LogLevel minimum = initialLevel();

    static LogLevel initialLevel() {
        const char* env = std::getenv("ORCHARD_LOG_LEVEL");
        if (!env) {
            return LogLevel::Debug;
        }
        if (std::strcmp(env, "info") == 0) {
            return LogLevel::Info;
        }
        if (std::strcmp(env, "warning") == 0) {
            return LogLevel::Warning;
        }
        if (std::strcmp(env, "error") == 0) {
            return LogLevel::Error;
        }
        // Unrecognised values fall back to Debug, the same as an unset variable; the comparison is
        // case-sensitive.
        return LogLevel::Debug;
    }
};

LogState& state() {
    static LogState* s = new LogState; // Never destroyed: workers may log during exit.
    return *s;
}

const char* levelName(LogLevel level) {
    static const char* names[] = {"D", "I", "W", "E"};
    return names[static_cast<int>(level)];
}

} // namespace

void log(LogLevel level, const char* tag, const std::string& message) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (level < s.minimum) {
        return;
    }
    if (s.sink) {
        // Runs with the mutex held, so sink calls never overlap; a sink must not call log() or the
        // setters, since the mutex is not recursive.
        s.sink(level, tag ? tag : "", message);
        return;
    }
    std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag ? tag : "", message.c_str());
}

void logf(LogLevel level, const char* tag, const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) {
        return;
    }
    // vsnprintf returns the full length even when it cuts the text, so the length is capped: a
    // message of 3000 characters is logged as its first 1023.
    log(level, tag,
        std::string(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1)));
}

LogSink setLogSink(LogSink sink) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

void setLogLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.minimum = level;
}

} // namespace engine
