/*
 * Exercises file lookup and atomic writing against a temporary directory. The tests give the
 * FileUtils singleton a root, search paths or a writable path under that directory, and the
 * fixture destroys the singleton afterwards so that the next test starts with a new one. A failed
 * write is provoked through a switch of AtomicFileWriter or a folder that does not exist.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/AtomicFileWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using engine::FileUtils;
using testing_support::TempDir;

namespace {

void writePlain(const std::string& path, const std::string& text) {
    // An ofstream does not create folders, so the parents are made first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The switch is static and would make writes of later tests fail if left on.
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
    EXPECT_EQ(files->getStringFromFile("config/a.txt").value_or(""), "from publish");
    EXPECT_EQ(files->getStringFromFile("only.txt").value_or(""), "only extra");
    EXPECT_EQ(files->fullPathForFilename("missing.txt"), "");
    EXPECT_FALSE(files->getStringFromFile("missing.txt").has_value());
    // A file added in memory comes before the search paths: the same name gave "from publish"
    // above.
    files->addMemoryFile("config/a.txt", "in memory");
    EXPECT_EQ(files->getStringFromFile("config/a.txt").value_or(""), "in memory");
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedAndWritesReplaceAtomically) {
    auto* files = FileUtils::getInstance();
    files->setWritablePath(dir.file("w/deeper"));
    std::string target = files->getWritablePath() + "save.data";
    ASSERT_TRUE(files->writeStringToFile("first", target));
    ASSERT_TRUE(files->writeStringToFile("second", target));
    EXPECT_EQ(FileUtils::readFile(target).value_or(""), "second");

    // The write now stops short of the rename, so the target is still the old file.
    engine::AtomicFileWriter::setFailBeforeRenameForTesting(true);
    EXPECT_FALSE(files->writeStringToFile("third", target));
    EXPECT_EQ(FileUtils::readFile(target).value_or(""), "second")
        << "an interrupted write leaves the previous content";
}

TEST_F(FileUtilsTest, WriteIntoMissingFolderFailsWithoutThrowing) {
    testing_support::LogCapture logs;
    EXPECT_FALSE(engine::AtomicFileWriter::write(dir.file("no/such/folder/x"), "data"));
    EXPECT_TRUE(logs.contains("file", "cannot create"));
}

} // namespace
