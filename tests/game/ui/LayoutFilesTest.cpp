/*
 * Compares the layout files on disk with the registry, in both directions. The first test walks
 * the folder and wants an entry for each JSON file; the second walks the entries, reads each file
 * and looks up the child paths and animations it lists.
 */
#include "LayoutRegistry.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "engine/ui/LayoutReader.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace engine;

namespace {

// The closing slash matters: file names are appended to this directly.
std::string layoutFolder() {
    return testing_support::sourceDir() + "/publish/ui/";
}

TEST(LayoutFilesTest, EveryLayoutFileUnderPublishIsInTheRegistry) {
    const auto& registry = layoutRegistry();
    // The iterator does not go down into subfolders, so only files directly in the folder are
    // compared.
    for (const auto& entry : std::filesystem::directory_iterator(layoutFolder())) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::string name = entry.path().filename().string();
        bool listed = std::any_of(registry.begin(), registry.end(),
                                  [&](const LayoutExpectation& e) { return e.file == name; });
        EXPECT_TRUE(listed) << name << " is not in tests/game/ui/LayoutRegistry.cpp";
    }
}

TEST(LayoutFilesTest, EveryRegisteredLayoutReadsCleanlyAndHasWhatTheCodeAsksFor) {
    FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    for (const LayoutExpectation& expected : layoutRegistry()) {
        SCOPED_TRACE(expected.file);
        // A new capture for each layout ties a warning to the file being read. One line at Warning
        // or above fails the test.
        testing_support::LogCapture log;
        RefPtr<Widget> root = LayoutReader::createWidgetFromFile(layoutFolder() + expected.file);
        ASSERT_NE(root, nullptr);
        for (const auto& line : log.lines()) {
            EXPECT_LT(line.level, LogLevel::Warning) << line.message;
        }
        for (const std::string& path : expected.children) {
            EXPECT_NE(root->getWidgetByPath(path), nullptr) << "child " << path;
        }
        for (const std::string& name : expected.animations) {
            EXPECT_TRUE(root->getLayoutAnimations()->has(name)) << "animation " << name;
        }
    }
}

} // namespace
