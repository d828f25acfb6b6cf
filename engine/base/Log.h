#pragma once

#include <functional>
#include <string>

namespace engine {

// The one debug log of the program. Every line carries a tag naming the subsystem.
// Lines go to stderr (never stdout) unless a sink is installed.
enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string& tag, const std::string& message)>;

void log(LogLevel level, const char* tag, const std::string& message);
void logf(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Replaces the sink; returns the previous one. An empty sink restores stderr output.
LogSink setLogSink(LogSink sink);
// Lines below this level are dropped (default Debug; ORCHARD_LOG_LEVEL=info|warning|error).
void setLogLevel(LogLevel level);

} // namespace engine

#define ORCHARD_LOGD(tag, ...) ::engine::logf(::engine::LogLevel::Debug, tag, __VA_ARGS__)
#define ORCHARD_LOGI(tag, ...) ::engine::logf(::engine::LogLevel::Info, tag, __VA_ARGS__)
#define ORCHARD_LOGW(tag, ...) ::engine::logf(::engine::LogLevel::Warning, tag, __VA_ARGS__)
#define ORCHARD_LOGE(tag, ...) ::engine::logf(::engine::LogLevel::Error, tag, __VA_ARGS__)
