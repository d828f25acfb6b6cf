/*
 * Checks three things the desktop start-up relies on: reading command-line flags, mapping window
 * pixels to design units, and finding the folder that holds the resources. The flag tests go
 * through one helper that stands in for the arguments of main, and a refusal is judged by the
 * parsed result's error list. The view tests also read the Director singleton, which reports the
 * sizes the view was given. The resource tests build throwaway folder trees and move the process's
 * working folder, so they must put it back before the next test runs.
 */
#include "engine/platform/desktop/ShellOptions.h"
#include "engine/base/Director.h"
#include "engine/platform/GLView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Slot 0 receives a program name, as in main's argument array. The list is taken by value, so the
// insertion leaves the caller's copy alone, and the count passed on includes the added name.
ShellOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "orchard");
    return ShellOptions::parse(int(args.size()), args.data());
}

TEST(ShellOptionsTest, ReadsEveryFlag) {
    ShellOptions o =
        parse({"--headless", "--frames", "12", "--size", "1080x2340", "--resources", "/tmp/r"});
    EXPECT_TRUE(o.errors.empty());
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    ASSERT_TRUE(o.size.has_value());
    EXPECT_EQ(*o.size, Size(1080, 2340));
    EXPECT_EQ(o.resources, "/tmp/r");
    // No --frames is given here, yet the result carries a count of 60.
    ShellOptions shot = parse({"--screenshot", "a.png"});
    EXPECT_EQ(shot.screenshot, "a.png");
    EXPECT_EQ(shot.frames, 60);
}

TEST(ShellOptionsTest, RefusesBadValuesWithAReason) {
    // In the last row both flags are accepted on their own in the test above; it is the pair that
    // is refused.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "ten"},
        {"--frames", "-3"},
        {"--size", "100"},
        {"--size", "0x0"},
        {"--size", "20x20x20"},
        {"--bogus"},
        {"--headless", "--screenshot", "x.png"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0]);
        EXPECT_FALSE(parse(args).errors.empty());
    }
}

TEST(GLViewTest, MapsWindowPixelsOntoTheWholeDesignArea) {
    GLView view("My Game", Size(360, 780));
    view.setDesignResolutionSize(720, 1560, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(720, 1560));
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(360, 780));
    // Window y runs down and design y runs up, so the window's top left is the design's top left
    // at y 1560. For the inner point the scale is 2: x is 90 * 2 = 180 and y is 1560 - 585 * 2 =
    // 390.
    EXPECT_EQ(view.convertToDesign(0, 0), Vec2(0, 1560));
    EXPECT_EQ(view.convertToDesign(360, 780), Vec2(720, 0));
    EXPECT_EQ(view.convertToDesign(90, 585), Vec2(180, 390));
}

TEST(GLViewTest, AResizedWindowKeepsTheDesignsShapeBetweenBars) {
    const struct {
        Size window;
        Rect area;
    } cases[] = {
        {Size(720, 1280), Rect(0, 0, 720, 1280)},    // the shape it started with
        {Size(1440, 1280), Rect(360, 0, 720, 1280)}, // wider: bars left and right
        {Size(720, 1600), Rect(0, 160, 720, 1280)},  // taller: bars above and below
        {Size(361, 640), Rect(0, 0, 360, 640)},      // odd pixels stay whole
    };
    // The smaller of the two ratios sets the scale. At 1440 x 1280 that is 1, leaving 720 pixels,
    // 360 on each side; at 361 x 640 it is 0.5, and the single spare pixel does not shift the
    // origin.
    for (const auto& c : cases) {
        EXPECT_EQ(letterbox(c.window, Size(720, 1280)), c.area)
            << c.window.width << "x" << c.window.height;
    }
    GLView view("My Game", Size(720, 1280));
    view.setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
    // The resize alone must update the mapping. With a 360-pixel bar on the left, window x 720
    // becomes (720 - 360) * 1 = 360.
    view.setFrameSize(Size(1440, 1280));
    EXPECT_EQ(view.convertToDesign(360, 0), Vec2(0, 1280));
    EXPECT_EQ(view.convertToDesign(720, 640), Vec2(360, 640)) << "circles stay circles";
    EXPECT_EQ(view.convertToDesign(1080, 1280), Vec2(720, 0));
}

} // namespace

#include "engine/platform/desktop/DesktopShell.h"
#include "support/TestSupport.h"

#include <filesystem>

namespace {

TEST(ResourceRootTest, AGivenFolderMustHoldTheResourcesAndOtherwiseTheProgramFindsThem) {
    testing_support::TempDir dir;
    // The folder to pass is the parent of publish, not publish itself.
    std::filesystem::create_directories(dir.file("game/publish"));
    std::filesystem::create_directories(dir.file("empty"));
    EXPECT_EQ(DesktopShell::findResourceRoot(dir.file("game")), dir.file("game"));
    testing_support::LogCapture logs;
    EXPECT_FALSE(DesktopShell::findResourceRoot(dir.file("empty")).has_value());
    EXPECT_FALSE(DesktopShell::findResourceRoot(dir.file("missing")).has_value());
    EXPECT_TRUE(logs.contains("shell", "no publish folder there"));
    // Without one, the folders up from the test program reach the tree it was built in,
    // whatever the working folder is.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.file("empty"));
    std::optional<std::string> found = DesktopShell::findResourceRoot("");
    // Restored before the assertion, since a failed ASSERT leaves the test at once and the process
    // would stay in a folder that belongs to the temporary tree.
    std::filesystem::current_path(before);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(std::filesystem::is_directory(*found + "/publish"));
}

// Where a program looks without --resources: the installed layout beside its binary, then the
// binary's own folder, then (only while it runs in its build tree) that tree and the source.
TEST(ResourceRootTest, TheSearchGoesInstalledBesideBuildTreeAndSourceOnlyInItsTree) {
    testing_support::TempDir dir;
    namespace fs = std::filesystem;
    auto make = [&](const std::string& folder) { fs::create_directories(dir.file(folder)); };
    make("source/publish");
    make("source/build/app/desktop");
    make("prefix/usr/games");
    make("prefix/usr/share/games/orchard/publish");
    make("portable/publish");
    make("elsewhere");
    // An installed layout placed inside the build tree: both rules could match there, and the
    // installed one must win over the source.
    make("source/build/inst/usr/games");
    make("source/build/inst/usr/share/games/orchard/publish");
    const auto before = fs::current_path();
    // The working folder holds no resources, so a result cannot come from it.
    fs::current_path(dir.file("elsewhere"));
    struct Case {
        const char* program;
        const char* found; // "" for none
    } cases[] = {
        {"prefix/usr/games", "prefix/usr/share/games/orchard"},
        {"portable", "portable"},
        {"source/build/app/desktop", "source"},
        {"source/build/inst/usr/games", "source/build/inst/usr/share/games/orchard"},
        {"prefix/usr", ""},
    };
    for (const Case& c : cases) {
        std::optional<std::string> found = DesktopShell::findResourceRoot(
            dir.file(c.program), dir.file("source"), dir.file("source/build"));
        std::string expected =
            *c.found ? fs::path(dir.file(c.found)).lexically_normal().string() : std::string();
        EXPECT_EQ(found.value_or(""), expected) << c.program;
    }
    // A copy of the built program outside its build tree never reads the source tree.
    fs::copy(dir.file("source/build/app/desktop"), dir.file("copy"));
    EXPECT_FALSE(DesktopShell::findResourceRoot(dir.file("copy"), dir.file("source"),
                                                dir.file("source/build"))
                     .has_value());
    fs::current_path(before);
}

} // namespace
