/*
 * Gives tests their own temporary folder, a capture of log lines, a hand-driven frame clock and a
 * reset of the engine singletons. TempDir and LogCapture tie their effect to their lifetime,
 * undoing it in the destructor. Time moves only when runFrames() or runFor() calls the Director's
 * main loop.
 */
#include "support/TestSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "orchard-test-XXXXXX").string();
    // mkdtemp writes the real name over the X characters, so it needs the string's own buffer, and
    // the pattern holds the finished path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    _path = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(_path, ec);
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the destructor must put the previous one back; nested captures
    // have to end in reverse order.
    _previous = engine::setLogSink(
        [this](engine::LogLevel level, const std::string& tag, const std::string& message) {
            _lines.push_back({level, tag, message});
        });
}

LogCapture::~LogCapture() {
    engine::setLogSink(_previous);
}

bool LogCapture::contains(const std::string& tag, const std::string& text) const {
    for (const auto& line : _lines) {
        if (line.tag == tag && line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string LogCapture::joined() const {
    std::string all;
    for (const auto& line : _lines) {
        all += line.tag + ": " + line.message + "\n";
    }
    return all;
}

void runFrames(int count, float delta) {
    for (int i = 0; i < count; ++i) {
        engine::Director::getInstance()->mainLoop(delta);
    }
}

void runFor(float seconds, float delta) {
    double end = engine::Director::getInstance()->getTotalTime() + seconds;
    do {
        engine::Director::getInstance()->mainLoop(delta);
    } while (engine::Director::getInstance()->getTotalTime() + 1e-6 < end);
}

void resetEngine() {
    engine::PoolManager::getInstance().getCurrentPool().clear();
    engine::Director::destroyInstance();
    engine::NotificationCenter::destroyInstance();
    engine::SettingsStore::destroyInstance();
    engine::FileUtils::destroyInstance();
}

std::string sourceDir() {
    // An empty variable counts as unset; the tests must then run from the source folder.
    if (const char* dir = std::getenv("ORCHARD_SOURCE_DIR"); dir && *dir) {
        return dir;
    }
    return fs::current_path().string();
}

std::string fixturePath(const std::string& relative) {
    return sourceDir() + "/tests/fixtures/" + relative;
}

} // namespace testing_support
