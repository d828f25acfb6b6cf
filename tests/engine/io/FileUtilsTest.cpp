/*
 * Checks how names are turned into files, how files are read, written and replaced, and when a
 * text that was read is kept. Each test works in a temporary folder, and the FileUtils singleton
 * is destroyed afterwards, so its root, search paths and memory files do not reach the next test.
 * Writes go to a temporary file that is then renamed over the target, so some tests look at what
 * remains when that is cut short. Test files are mostly put on disk behind FileUtils' back, which
 * the test of kept texts depends on.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/AtomicFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using engine::FileUtils;
using testing_support::TempDir;

namespace {

void writePlain(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The flag is global and would make the writes of later tests fail.
        engine::AtomicFileWriter::setFailBeforeRenameForTesting(false);
        FileUtils::destroyInstance();
    }
    TempDir dir;
};

TEST_F(FileUtilsTest, SearchPathsResolveAgainstTheRootInOrder) {
    writePlain(dir.file("publish/config/a.txt"), "from publish");
    writePlain(dir.file("extra/config/a.txt"), "from extra");
    writePlain(dir.file("extra/only.txt"), "only extra");
    auto* files = FileUtils::getInstance();
    files->setResourceRoot(dir.path());
    files->setSearchPaths({"publish", "extra"});
    // Both folders hold this name; the one listed first wins.
    EXPECT_EQ(files->getStringFromFile("config/a.txt").value_or(""), "from publish");
    EXPECT_EQ(files->getStringFromFile("only.txt").value_or(""), "only extra");
    EXPECT_EQ(files->fullPathForFilename("missing.txt"), "");
    EXPECT_FALSE(files->getStringFromFile("missing.txt").has_value());
    files->addMemoryFile("config/a.txt", "in memory");
    EXPECT_EQ(files->getStringFromFile("config/a.txt").value_or(""), "in memory");
}

TEST_F(FileUtilsTest, ANameFromTheRootFindsAnEarlierFoldersCopyOfIt) {
    writePlain(dir.file("publish/ui/a.png"), "2x");
    writePlain(dir.file("publish/1x/ui/a.png"), "1x");
    writePlain(dir.file("publish/ui/b.png"), "2x only");
    auto* files = FileUtils::getInstance();
    files->setResourceRoot(dir.path());
    files->setSearchPaths({"publish/1x", "publish"});
    // The name lies under the search folder publish, so its remainder ui/a.png is looked for in
    // the folder listed earlier and found in publish/1x. b.png has no copy there and is read where
    // the name says.
    EXPECT_EQ(files->getStringFromFile("publish/ui/a.png").value_or(""), "1x");
    EXPECT_EQ(files->getStringFromFile("ui/a.png").value_or(""), "1x");
    EXPECT_EQ(files->getStringFromFile("publish/ui/b.png").value_or(""), "2x only");
    EXPECT_EQ(files->fullPathForFilename("publish/ui/missing.png"), "");
    files->setSearchPaths({"publish"});
    EXPECT_EQ(files->getStringFromFile("publish/ui/a.png").value_or(""), "2x");
    EXPECT_EQ(files->getStringFromFile("publish/1x/ui/a.png").value_or(""), "1x");
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedAndWritesReplaceAtomically) {
    auto* files = FileUtils::getInstance();
    files->setWritablePath(dir.file("w/deeper"));
    // The writable path ends in a slash, so a name can be added directly.
    std::string target = files->getWritablePath() + "save.data";
    ASSERT_TRUE(files->writeStringToFile("first", target));
    ASSERT_TRUE(files->writeStringToFile("second", target));
    EXPECT_EQ(FileUtils::readFile(target).value_or(""), "second");

    // Makes the writer stop after the temporary file and before the rename, so the target has not
    // been touched yet.
    engine::AtomicFileWriter::setFailBeforeRenameForTesting(true);
    EXPECT_FALSE(files->writeStringToFile("third", target));
    EXPECT_EQ(FileUtils::readFile(target).value_or(""), "second")
        << "an interrupted write leaves the previous content";
}

TEST_F(FileUtilsTest, WriteIntoMissingFolderFailsWithoutThrowing) {
    testing_support::LogCapture logs;
    // The writer does not make parent folders; the failure comes back as false and a log line.
    EXPECT_FALSE(engine::AtomicFileWriter::write(dir.file("no/such/folder/x"), "data"));
    EXPECT_TRUE(logs.contains("file", "cannot create"));
}

} // namespace

namespace {

// The pid of a process that has certainly ended: a child we waited for.
pid_t deadPid() {
    pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // waitpid has also cleared the zombie; until then the pid would still count as existing.
    return child;
}

TEST_F(FileUtilsTest, WholeFileReadsRefuseFoldersAndFilesOverTheLimit) {
    testing_support::LogCapture logs;
    std::filesystem::create_directories(dir.file("folder"));
    EXPECT_FALSE(FileUtils::readFile(dir.file("folder")).has_value());
    EXPECT_TRUE(logs.contains("file", "not a regular file"));

    // Sparse, so the test costs no disk: only the size is looked at before refusing.
    const std::string huge = dir.file("huge.bin");
    // The comma creates the empty file first and then passes its path on, to be stretched to 1
    // GiB.
    std::filesystem::resize_file((std::ofstream(huge), huge), uintmax_t(1) << 30);
    EXPECT_FALSE(FileUtils::readFile(huge).has_value());
    EXPECT_TRUE(logs.contains("file", "huge.bin is over the read limit"));

    writePlain(dir.file("small.txt"), "0123456789");
    // The limit is the largest size allowed: ten bytes fail against 9 and pass against 10.
    EXPECT_FALSE(FileUtils::readFile(dir.file("small.txt"), 9).has_value());
    EXPECT_EQ(FileUtils::readFile(dir.file("small.txt"), 10).value_or(""), "0123456789");
    writePlain(dir.file("empty.txt"), "");
    // An empty file is a result holding an empty text, unlike a missing one, which gives no
    // result.
    EXPECT_EQ(FileUtils::readFile(dir.file("empty.txt")), std::optional<std::string>(""));
    EXPECT_FALSE(FileUtils::readFile(dir.file("missing.txt")).has_value());
}

TEST_F(FileUtilsTest, TemporariesOfAKilledWriterGoBeforeTheNextWrite) {
    const std::string target = dir.file("save.data");
    const std::string gone = std::to_string(deadPid());
    const std::string mine = std::to_string(::getpid());
    for (const std::string& name :
         std::vector<std::string>{"save.data.tmp" + gone + "-0", "save.data.tmp" + gone + "-17",
                                  "save.data.tmp" + mine + "-3", "save.data.tmpnotapid-1",
                                  "save.data.bak.tmp" + gone + "-2", "other.tmp" + gone + "-1"}) {
        writePlain(dir.file(name), "left over");
    }
    // Leftovers are named by target, .tmp, pid, dash and number. Of the six, two have this target
    // and a pid that is gone; the .bak name starts alike but belongs to another target.
    EXPECT_EQ(engine::AtomicFileWriter::removeStaleTemporaries(target), 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.data.tmp" + gone + "-0")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.data.tmp" + gone + "-17")));
    // A live writer's file, another target's and names of other shapes stay.
    EXPECT_TRUE(std::filesystem::exists(dir.file("save.data.tmp" + mine + "-3")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("save.data.tmpnotapid-1")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("save.data.bak.tmp" + gone + "-2")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("other.tmp" + gone + "-1")));
    // The first write of the backup clears its own leftovers.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("new", dir.file("save.data.bak")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.data.bak.tmp" + gone + "-2")));
}

// A resource's text is read once; anything that may change which file a name finds, or a
// file's text through FileUtils, makes the next call read again.
TEST_F(FileUtilsTest, ResourceTextsAreKeptUntilTheLookUpOrTheFilesChange) {
    auto text = [](const std::string& name) {
        // Null means not found; a found text is copied, so the comparison does not hold on to the
        // kept one.
        const std::string* found = FileUtils::getInstance()->getResourceString(name);
        return found ? *found : std::string("<none>");
    };
    auto* files = FileUtils::getInstance();
    files->setResourceRoot(dir.path());
    files->setSearchPaths({"publish"});
    EXPECT_EQ(text("map/1.tmx"), "<none>");
    writePlain(dir.file("publish/map/1.tmx"), "first");
    EXPECT_EQ(text("map/1.tmx"), "first") << "a missing file is looked for again";
    writePlain(dir.file("publish/map/1.tmx"), "second");
    EXPECT_EQ(text("map/1.tmx"), "first") << "kept: nothing said the file changed";

    // Setting the same value again counts as a change too. Order matters for the last two: the
    // removal deletes what the write made.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"search paths", [&] { files->setSearchPaths({"publish"}); }},
        {"root", [&] { files->setResourceRoot(dir.path()); }},
        {"memory files", [&] { files->clearMemoryFiles(); }},
        {"a write", [&] { ASSERT_TRUE(files->writeStringToFile("x", dir.file("other.txt"))); }},
        {"a removal", [&] { files->removeFile(dir.file("other.txt")); }},
    };
    int round = 0;
    for (const auto& [what, change] : changes) {
        // A new text each round, so one kept from the round before shows up as a mismatch.
        const std::string expected = "round " + std::to_string(++round);
        writePlain(dir.file("publish/map/1.tmx"), expected);
        change();
        EXPECT_EQ(text("map/1.tmx"), expected) << what;
    }
    files->addMemoryFile("map/1.tmx", "in memory");
    EXPECT_EQ(text("map/1.tmx"), "in memory");
}

} // namespace
