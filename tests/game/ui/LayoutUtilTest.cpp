/*
 * Checks the layout helpers on small files kept in memory: looking up a child by a chain of names,
 * choosing which file a layout name means, and turning an int into text. The lookups go one level
 * per name from the root.
 */
#include "game/core/ui/LayoutUtil.h"
#include "engine/io/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(LayoutUtilTest, FindsChildrenOneToFourLevelsDownAndStopsAtTheFirstMissingOne) {
    FileUtils::getInstance()->addMemoryFile("ui/Deep.json", R"({"root": {"name": "r",
      "children": [{"name": "a", "children": [{"name": "b", "children": [{"name": "c",
        "children": [{"type": "Button", "name": "d"}]}]}]}]}})");
    RefPtr<Widget> root = LayoutUtil::createUIWithLayoutFile("Deep.json");
    ASSERT_NE(root, nullptr);
    Widget* a = LayoutUtil::getChildFromRoot1(root, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(LayoutUtil::getChildFromRoot2(root, "a", "b")->getName(), "b");
    EXPECT_EQ(LayoutUtil::getChildFromRoot3(root, "a", "b", "c")->getName(), "c");
    EXPECT_EQ(LayoutUtil::getChildFromRoot4(root, "a", "b", "c", "d")->getTypeName(),
              std::string("Button"));
    // "x" is missing at the second level, so the answer is null even though "c" and "d" exist
    // further down under "b".
    EXPECT_EQ(LayoutUtil::getChildFromRoot4(root, "a", "x", "c", "d"), nullptr);
    EXPECT_EQ(LayoutUtil::getChildFromRoot2(root, "b", "c"), nullptr); // Not a grandchild search.
    EXPECT_EQ(LayoutUtil::getChildFromRoot1(nullptr, "a"), nullptr);
}

TEST(LayoutUtilTest, LooksInTheLayoutFolderFirstThenAsGiven) {
    FileUtils::getInstance()->addMemoryFile("Elsewhere.json", R"({"root": {"name": "e"}})");
    // Must be asked before the ui/ copy is added below, since from then on the same name leads to
    // that copy.
    EXPECT_EQ(LayoutUtil::resolveLayoutFile("Elsewhere.json"), "Elsewhere.json");
    FileUtils::getInstance()->addMemoryFile("ui/Elsewhere.json", R"({"root": {"name": "u"}})");
    EXPECT_EQ(LayoutUtil::createUIWithLayoutFile("Elsewhere.json")->getName(), "u");
}

TEST(LayoutUtilTest, IntToStringGivesTheDecimalText) {
    EXPECT_EQ(LayoutUtil::IntToString(0), "0");
    EXPECT_EQ(LayoutUtil::IntToString(-10001), "-10001");
    // The largest 32-bit int, to show that all ten digits come through.
    EXPECT_EQ(LayoutUtil::IntToString(2147483647), "2147483647");
}

} // namespace
