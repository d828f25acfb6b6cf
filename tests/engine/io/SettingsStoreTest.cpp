/*
 * Checks a store of settings that keeps its values in memory and writes them to a plist file on
 * flush(). The fixture points FileUtils at a temporary folder, and reopen() drops the store and
 * builds a new one, so what a test then reads has come from the file. Other tests put a file in
 * place first and look at what a new store makes of it: damaged, holding kinds it does not keep,
 * or lying outside the config folder. The store and FileUtils are singletons, so state set in one
 * test has to be cleared after it.
 */
#include "engine/io/SettingsStore.h"
#include "engine/io/AtomicFileWriter.h"
#include "engine/io/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using engine::FileUtils;
using engine::SettingsStore;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance()->setWritablePath(dir.path()); }
    void TearDown() override {
        engine::AtomicFileWriter::setFailBeforeRenameForTesting(false);
        SettingsStore::destroyInstance();
        FileUtils::getInstance()->setConfigPath("");
    }
    // A new store, as a new run of the program would have.
    SettingsStore* reopen() {
        // Changes not flushed are lost here, and pointers to the old store are dead, which is why
        // tests assign the result again.
        SettingsStore::destroyInstance();
        return SettingsStore::getInstance();
    }
    void writeFile(const std::string& text) {
        std::ofstream(dir.file(SettingsStore::kFileName), std::ios::binary) << text;
    }
    TempDir dir;
};

TEST_F(SettingsStoreTest, ValuesSurviveAFlushAndANewStore) {
    auto* store = SettingsStore::getInstance();
    EXPECT_TRUE(store->getBoolForKey("isSoundOpen", true));
    EXPECT_EQ(store->getIntegerForKey("count", 5), 5);
    EXPECT_FALSE(store->hasKey("isSoundOpen"));
    store->setBoolForKey("isSoundOpen", false);
    store->setIntegerForKey("count", -12);
    store->setFloatForKey("volume", 0.7f);
    // Markup characters must be escaped, and so must the carriage return, since an XML reader
    // turns a plain CR LF into LF.
    store->setStringForKey("name", "Pear & <Plum>\r\n");
    store->setStringForKey("gone", "x");
    store->deleteValueForKey("gone");
    ASSERT_TRUE(store->flush());

    store = reopen();
    EXPECT_FALSE(store->getBoolForKey("isSoundOpen", true));
    EXPECT_EQ(store->getIntegerForKey("count"), -12);
    // Compared exactly: the text in the file must have enough digits to give back the same float.
    EXPECT_EQ(store->getFloatForKey("volume"), 0.7f);
    EXPECT_EQ(store->getStringForKey("name"), "Pear & <Plum>\r\n");
    EXPECT_FALSE(store->hasKey("gone"));
    // Kinds convert into each other rather than fall back to the default.
    EXPECT_EQ(store->getStringForKey("count"), "-12");
    // -12 is not zero and so reads as true; 0.7 loses its fraction and becomes 0.
    EXPECT_TRUE(store->getBoolForKey("count"));
    EXPECT_EQ(store->getIntegerForKey("volume"), 0);
}

TEST_F(SettingsStoreTest, NothingIsWrittenWithoutAFlush) {
    SettingsStore::getInstance()->setIntegerForKey("k", 1);
    EXPECT_FALSE(reopen()->hasKey("k"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(dir.file(SettingsStore::kFileName)));
}

TEST_F(SettingsStoreTest, AnInterruptedFlushLeavesThePreviousFile) {
    auto* store = SettingsStore::getInstance();
    store->setIntegerForKey("level", 3);
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("level", 4);
    engine::AtomicFileWriter::setFailBeforeRenameForTesting(true);
    LogCapture logs;
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(logs.contains("settings", "not saved"));
    engine::AtomicFileWriter::setFailBeforeRenameForTesting(false);
    // The store held 4 in memory; the file still has the 3 from the last complete write.
    EXPECT_EQ(reopen()->getIntegerForKey("level"), 3);
}

TEST_F(SettingsStoreTest, DamagedFileGivesDefaultsAndIsReplacedByTheNextFlush) {
    // Not XML at all, cut off before its closing tags, and well formed but with an array where the
    // dictionary belongs.
    const char* damaged[] = {
        "garbage",
        "<plist version=\"1.0\"><dict><key>a</key><integer>1</integer>",
        "<plist version=\"1.0\"><array><true/></array></plist>",
    };
    for (const char* text : damaged) {
        writeFile(text);
        LogCapture logs;
        auto* store = reopen();
        EXPECT_TRUE(store->getBoolForKey("a", true)) << text;
        // The cut-off file does hold a 1 for this key, yet 9 comes back: a damaged file is refused
        // whole, not used up to the break.
        EXPECT_EQ(store->getIntegerForKey("a", 9), 9) << text;
        EXPECT_TRUE(logs.contains("settings", "damaged")) << text;
        store->setIntegerForKey("b", 2);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(reopen()->getIntegerForKey("b"), 2) << text;
    }
}

TEST_F(SettingsStoreTest, EntriesThatAreNotPlainValuesAreIgnored) {
    writeFile("<plist version=\"1.0\"><dict><key>list</key><array/>"
              "<key>map</key><dict/><key>ok</key><integer>8</integer></dict></plist>");
    LogCapture logs;
    auto* store = SettingsStore::getInstance();
    // A value of the wrong kind costs just its own entry; the integer beside it is still read.
    EXPECT_EQ(store->getIntegerForKey("list", -1), -1);
    EXPECT_EQ(store->getStringForKey("map", "d"), "d");
    EXPECT_EQ(store->getIntegerForKey("ok"), 8);
    EXPECT_TRUE(logs.contains("settings", "\"list\""));
}

std::string runCommand(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, n);
        }
        ::pclose(pipe);
    }
    return out;
}

TEST_F(SettingsStoreTest, FlushedFileReadsBackWithPythonsPlistlib) {
    if (std::system("python3 -c 'import plistlib' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 with plistlib is not installed";
    }
    auto* store = SettingsStore::getInstance();
    store->setBoolForKey("isMusicOpen", true);
    store->setIntegerForKey("firstBuyHealth", 1);
    store->setFloatForKey("volume", 0.5f);
    // XML 1.0 cannot hold the control character at the end, so U+FFFD comes back in its place, as
    // the expected JSON shows.
    store->setStringForKey("text", "a&b<c>\r\n\xC3\xBC \xF0\x9F\x8D\x8E \x01");
    ASSERT_TRUE(store->flush());
    std::string json =
        runCommand("python3 -c 'import plistlib, json, sys; "
                   "print(json.dumps(plistlib.load(open(sys.argv[1], \"rb\")), sort_keys=True))' " +
                   store->getFilePath() + " 2>&1");
    // Sorted keys make the output fixed, and json.dumps writes non-ASCII characters as escapes,
    // with a surrogate pair for the one beyond 16 bits. The last newline is from print.
    EXPECT_EQ(json, "{\"firstBuyHealth\": 1, \"isMusicOpen\": true, \"text\": "
                    "\"a&b<c>\\r\\n\\u00fc \\ud83c\\udf4e \\ufffd\", \"volume\": 0.5}\n");
}

std::string readWhole(const std::string& path) {
    // Binary, so that two files can be compared byte for byte; a file that cannot be opened gives
    // an empty text.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Settings used to live beside the save; the first run of a newer program moves them to the
// config folder, every value with them, and never again over what is there.
TEST_F(SettingsStoreTest, TheOldSettingsFileMovesToTheConfigFolderOnceWithNothingLost) {
    const std::string config = dir.file("config/orchard");
    FileUtils::getInstance()->setConfigPath(config);
    writeFile("<plist><dict><key>isSoundOpen</key><false/><key>firstBuyHealth</key>"
              "<integer>1</integer><key>name</key><string>Pear</string></dict></plist>");
    const std::string old = dir.file(SettingsStore::kFileName);
    const std::string before = readWhole(old);

    LogCapture logs;
    auto* store = reopen();
    EXPECT_FALSE(store->getBoolForKey("isSoundOpen", true));
    EXPECT_EQ(store->getIntegerForKey("firstBuyHealth"), 1);
    EXPECT_EQ(store->getStringForKey("name"), "Pear");
    EXPECT_EQ(store->getFilePath(), config + "/" + SettingsStore::kFileName);
    // The bytes must be equal, so the file has to arrive as it was and not be written anew from
    // the parsed values.
    EXPECT_EQ(readWhole(store->getFilePath()), before);
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(logs.contains("settings", "settings moved from"));

    store->setIntegerForKey("firstBuyHealth", 2);
    ASSERT_TRUE(store->flush());
    // An older copy of the program writes its file again: the config folder's stays.
    writeFile("<plist><dict><key>firstBuyHealth</key><integer>7</integer></dict></plist>");
    store = reopen();
    // The 2 in the config folder wins over the 7 lying in the old place, and that old file is left
    // alone.
    EXPECT_EQ(store->getIntegerForKey("firstBuyHealth"), 2);
    EXPECT_FALSE(store->getBoolForKey("isSoundOpen", true));
    EXPECT_TRUE(std::filesystem::exists(old));
}

TEST_F(SettingsStoreTest, WhenTheOldFileCannotMoveItIsReadWhereItIs) {
    // The config folder's place is taken by a file: nothing can go there.
    std::ofstream(dir.file("taken")) << "x";
    FileUtils::getInstance()->setConfigPath(dir.file("taken"));
    writeFile("<plist><dict><key>isMusicOpen</key><false/></dict></plist>");
    LogCapture logs;
    auto* store = reopen();
    EXPECT_FALSE(store->getBoolForKey("isMusicOpen", true));
    EXPECT_TRUE(std::filesystem::exists(dir.file(SettingsStore::kFileName)));
    EXPECT_TRUE(logs.contains("settings", "settings not moved"));
}

// The desktop's places: XDG_CONFIG_HOME for the settings, unless the writable folder was
// given, which then holds everything (tests, scratch runs).
TEST_F(SettingsStoreTest, TheConfigFolderFollowsXdgUnlessTheWritableFolderIsGiven) {
    const std::string given =
        std::getenv("ORCHARD_WRITABLE_DIR") ? std::getenv("ORCHARD_WRITABLE_DIR") : "";
    const char* xdgBefore = std::getenv("XDG_CONFIG_HOME");
    // Copied, because setenv may invalidate what getenv returned; xdgBefore is afterwards tested
    // for null and not read.
    const std::string xdgSaved = xdgBefore ? xdgBefore : "";
    // The folders are to be worked out from the changed environment, so the instance that already
    // has its paths goes first.
    FileUtils::destroyInstance();
    unsetenv("ORCHARD_WRITABLE_DIR");
    setenv("XDG_CONFIG_HOME", dir.file("xdg").c_str(), 1);
    EXPECT_EQ(FileUtils::getInstance()->getConfigPath(), dir.file("xdg") + "/orchard/");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("xdg/orchard")));
    FileUtils::getInstance()->setWritablePath(dir.file("data"));
    // A writable folder given in code takes the settings too, even with XDG_CONFIG_HOME set.
    EXPECT_EQ(FileUtils::getInstance()->getConfigPath(), dir.file("data") + "/");

    FileUtils::destroyInstance();
    if (!given.empty()) {
        setenv("ORCHARD_WRITABLE_DIR", given.c_str(), 1);
    }
    xdgBefore ? setenv("XDG_CONFIG_HOME", xdgSaved.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    // The instance made here is new and has to be given the fixture's folder again before TearDown
    // uses it.
    FileUtils::getInstance()->setWritablePath(dir.path());
}

} // namespace
