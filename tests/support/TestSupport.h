#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace testing_support {

// The exit code of a test program that skipped a test and failed none; every CTest test
// takes it as SKIP_RETURN_CODE (cmake/OrchardTesting.cmake).
inline constexpr int kSkippedExitCode = 77;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

// Collects log lines while alive (and still lets them through to nothing else).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string tag;
        std::string message;
    };
    const std::vector<Line>& lines() const { return _lines; }
    // True when some line with this tag contains `text`.
    bool contains(const std::string& tag, const std::string& text) const;
    std::string joined() const;

private:
    std::vector<Line> _lines;
    engine::LogSink _previous;
};

// Drives the engine frame by frame with a manual clock.
void runFrames(int count, float delta = 1.0f / 60.0f);
// Runs frames until `seconds` of frame time have passed (at least one frame).
void runFor(float seconds, float delta = 1.0f / 60.0f);

// Resets the engine singletons that a test may have touched (Director, files, settings,
// notifications) and the frame pool.
void resetEngine();

// The repository's source folder (for fixtures and publish/).
std::string sourceDir();
std::string fixturePath(const std::string& relative);

} // namespace testing_support
