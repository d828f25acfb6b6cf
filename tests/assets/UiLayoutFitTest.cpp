// Every layout of publish/ui, built as the game builds it in windows of 9:16, 9:19.5 and 3:4,
// keeps each visible widget inside the window; and the pieces that share one screen (the
// battle's HUD, item bar and option bar; the map's header and option bar) never cover each
// other.
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "support/TestSupport.h"
#include "tools/layout-shot/LayoutFit.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// One window to build the layouts for: the sizes go to layout_fit::useWindow, the name appears
// only in failure messages.
struct Shape {
    const char* name;
    float width;
    float height;
};
// The sizes follow from the ratios: 720 / 9 = 80 and 80 * 19.5 = 1560, while 960 to 1280 is 3:4.
constexpr Shape kShapes[] = {{"9:16", 720, 1280}, {"9:19.5", 720, 1560}, {"3:4", 960, 1280}};

class UiLayoutFitTest : public ::testing::Test {
protected:
    // The Director is shared by the whole process, so the size is saved before a test changes the
    // window, and TearDown puts it back for the tests that follow.
    void SetUp() override {
        _before = Director::getInstance()->getWinSize();
        FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    }
    void TearDown() override { Director::getInstance()->setDesignResolutionSize(_before); }
    Size _before;
};

// Coordinates are cut to whole numbers, so a widget that sticks out by a fraction, say at x =
// -0.4, is printed at 0.
std::string describe(const layout_fit::Placed& p) {
    const Rect& r = p.world;
    return p.path + " at " + std::to_string(int(r.origin.x)) + "," +
           std::to_string(int(r.origin.y)) + " size " + std::to_string(int(r.size.width)) + "x" +
           std::to_string(int(r.size.height));
}

TEST_F(UiLayoutFitTest, NoVisibleWidgetOfAnyLayoutLeavesTheWindow) {
    std::vector<std::string> files;
    for (const auto& e :
         std::filesystem::directory_iterator(testing_support::sourceDir() + "/publish/ui")) {
        if (e.path().extension() == ".json") {
            files.push_back(e.path().filename().string());
        }
    }
    // Without this, a folder with no layouts would pass, since the loops below would have nothing
    // to check.
    ASSERT_FALSE(files.empty());
    for (const Shape& shape : kShapes) {
        // The window is set before any layout is built, and the size returned is the bound that
        // the placed widgets are held against.
        Size window = layout_fit::useWindow(shape.width, shape.height);
        for (const std::string& file : files) {
            RefPtr<Widget> root = layout_fit::build(file);
            // A null root ends the whole test here, before it is dereferenced. Widgets outside the
            // window are reported with ADD_FAILURE instead, so one run lists them all.
            ASSERT_NE(root, nullptr) << file;
            for (const auto& p : layout_fit::outside(layout_fit::placeAll(*root), window)) {
                ADD_FAILURE() << shape.name << " " << file << ": " << describe(p);
            }
        }
    }
}

struct Screen {
    const char* name;
    std::vector<std::string> layouts;
};

TEST_F(UiLayoutFitTest, PiecesOfOneScreenDoNotCoverEachOther) {
    const Screen screens[] = {{"battle", {"Fight.json", "Tools.json", "Options.json"}},
                              {"map", {"Main_1.json", "Options.json"}}};
    for (const Shape& shape : kShapes) {
        layout_fit::useWindow(shape.width, shape.height);
        for (const Screen& screen : screens) {
            std::vector<layout_fit::Placed> pieces;
            // Holds each layout until the screen's pieces have been compared; the local root alone
            // would let go of it at the end of its pass.
            std::vector<RefPtr<Widget>> roots;
            for (const std::string& file : screen.layouts) {
                RefPtr<Widget> root = layout_fit::build(file);
                ASSERT_NE(root, nullptr) << file;
                for (auto p : layout_fit::placeTopLevel(*root)) {
                    // The copy's path gains its file name, because pieces of several layouts share
                    // one list and a message must tell them apart.
                    p.path = file + ":" + p.path;
                    pieces.push_back(p);
                }
                roots.push_back(root);
            }
            EXPECT_GE(pieces.size(), screen.layouts.size()) << screen.name;
            for (size_t i = 0; i < pieces.size(); ++i) {
                // Starting at i + 1 takes each pair once and never a piece with itself: four
                // pieces give six comparisons. Pieces of the same layout are compared too.
                for (size_t j = i + 1; j < pieces.size(); ++j) {
                    EXPECT_FALSE(layout_fit::overlap(pieces[i].world, pieces[j].world))
                        << shape.name << " " << screen.name << ": " << describe(pieces[i])
                        << " covers " << describe(pieces[j]);
                }
            }
        }
    }
}

} // namespace
