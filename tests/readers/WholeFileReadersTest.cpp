// A folder, an empty file and a 1 GiB file (sparse: it costs no disk) where each reader of
// whole files expects its file: every one refuses it with a line in the log, without a crash
// and without taking the gigabyte into memory.
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/tmx/TmxMapReader.h"
#include "engine/ui/LayoutReader.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDataJson.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

enum class Input { kFolder, kEmpty, kHuge };

const char* nameOf(Input input) {
    return input == Input::kFolder  ? "a folder"
           : input == Input::kEmpty ? "an empty file"
                                    : "a 1 GiB file";
}

// Returns void because the ASSERT macros need it; a failed one leaves this helper only, not the
// test that called it.
void make(Input input, const std::string& path) {
    if (input == Input::kFolder) {
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
        return;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // Growing the file with ftruncate writes no data: 1 << 30 is 1,073,741,824 bytes that read as
    // zeros. The cast comes before the shift so that it is done in off_t.
    ASSERT_EQ(::ftruncate(fd, input == Input::kHuge ? off_t(1) << 30 : 0), 0);
    ::close(fd);
}

// The peak is a high-water mark of the whole process and does not fall when memory is freed, so a
// difference of two calls shows only growth beyond every earlier peak. Linux gives it in
// kilobytes.
long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One row of the table the test runs through; each row is tried with every kind of input, so a new
// reader needs only a row in readers().
struct Reader {
    const char* name;
    // The name the reader looks for in `dir` (the input is put there).
    const char* file;
    // Reads it; true when the reader refused it (nothing read, nothing adopted).
    std::function<bool(const std::string& dir, const std::string& path)> refuses;
};

// Built once, on the first call. The lambdas capture nothing and are given the folder and path
// each time, since every round has a new folder.
const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"save", "save.data",
         [](const std::string&, const std::string& path) {
             SaveDataJson save(path);
             save.initSaveMedium();
             return !save.isSaveExsit();
         }},
        {"settings", engine::SettingsStore::kFileName,
         [](const std::string& dir, const std::string&) {
             // This reader takes a folder, not a path, and finds the file by its own name. The
             // store is destroyed first so that getInstance() makes one that looks in this folder,
             // and again afterwards so that no later code meets it.
             engine::FileUtils::getInstance()->setWritablePath(dir);
             engine::SettingsStore::destroyInstance();
             const bool empty = !engine::SettingsStore::getInstance()->hasKey("musicOn");
             engine::SettingsStore::destroyInstance();
             return empty;
         }},
        {"replay", ReplayManager::kFileName,
         [](const std::string& dir, const std::string& path) {
             // Mode and paths are static, so they are set before getInstance() creates the
             // manager, and put back by hand afterwards because destroying the instance does not
             // touch them. A level id of -1 means that no recording was adopted.
             ReplayManager::kMode = ReplayManager::kModePlayBack;
             ReplayManager::setReplayFilePath(path);
             ReplayManager::setExternalCopyFolder(dir + "/copies");
             const int level = ReplayManager::getInstance()->getLevelId();
             ReplayManager::destroyInstance();
             ReplayManager::setReplayFilePath("");
             ReplayManager::setExternalCopyFolder("");
             ReplayManager::kMode = ReplayManager::kModeOff;
             return level == -1;
         }},
        {"data", "Prototype.data",
         [](const std::string&, const std::string& path) {
             PrototypeDataManager::getInstance()->initDataMap(path);
             const bool empty = PrototypeDataManager::getInstance()
                                    ->getAllDataEntityKeyIdsInTable("Level")
                                    .empty();
             // Without this, tables held by the singleton could carry over into the next round.
             PrototypeDataManager::destoryInstance();
             return empty;
         }},
        {"plist", "effects.plist",
         [](const std::string&, const std::string& path) {
             return engine::FileUtils::getInstance()->getValueMapFromFile(path).empty();
         }},
        {"map", "10001.tmx",
         [](const std::string&, const std::string& path) {
             return !engine::TmxMapReader::load(path);
         }},
        {"layout", "Main_1.json",
         [](const std::string&, const std::string& path) {
             return !engine::LayoutReader::createWidgetFromFile(path);
         }},
    };
    return all;
}

bool warned(const LogCapture& logs) {
    for (const auto& line : logs.lines()) {
        // Relies on the log levels being ordered by severity: an error counts as well as a
        // warning.
        if (line.level >= engine::LogLevel::Warning) {
            return true;
        }
    }
    return false;
}

TEST(WholeFileReaders, RefuseAFolderAnEmptyFileAndAGigabyteWithALogLine) {
    for (const Reader& reader : readers()) {
        for (Input input : {Input::kFolder, Input::kEmpty, Input::kHuge}) {
            SCOPED_TRACE(std::string(reader.name) + " given " + nameOf(input));
            // A new folder for every round lets the same file name be a directory first and a file
            // next.
            TempDir dir;
            const std::string path = dir.file(reader.file);
            make(input, path);
            // Declared after the folder, so what the reader left in the pool is released before
            // the folder goes.
            engine::PoolScope pool;
            LogCapture logs;
            // Taken once the input exists, so that only the reader's own use counts. The limit of
            // 256 * 1024 kB is 256 MiB, a quarter of what holding the whole huge file would add.
            const long before = peakKilobytes();
            EXPECT_TRUE(reader.refuses(dir.path(), path));
            EXPECT_TRUE(warned(logs)) << logs.joined();
            // A reader that took the file in would have touched a gigabyte of zeros.
            EXPECT_LT(peakKilobytes() - before, 256L * 1024) << "kB more at the peak";
        }
    }
    testing_support::resetEngine();
}

} // namespace
