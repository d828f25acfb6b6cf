// The contact sheet of publish/ drawn through OpenGL ES in a real window: every picture and
// every layout shows something, and every movement shows something in at least one of its
// frames (a pop may end fully faded, but never a whole strip).
#include "ContactSheet.h"

#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

using namespace engine;

namespace {

constexpr int kTile = 512;

// Whether a pixel differs visibly from the empty cell's colour.
bool drawn(uint32_t pixel) {
    auto channel = [](uint32_t v, int shift) { return int((v >> shift) & 0xff); };
    int diff = 0;
    for (int shift : {24, 16, 8}) {
        diff += std::abs(channel(pixel, shift) - channel(ContactSheet::kCellColour, shift));
    }
    return diff > 24;
}

int drawnPixels(const Image& sheet, const Rect& area) {
    int count = 0;
    for (int y = int(area.origin.y) + 1; y < int(area.origin.y + area.size.height) - 1; ++y) {
        for (int x = int(area.origin.x) + 1; x < int(area.origin.x + area.size.width) - 1; ++x) {
            count += drawn(sheet.getPixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

class SheetScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        publish = testing_support::sourceDir() + "/publish";
        FileUtils::getInstance()->setSearchPaths({publish});
        Director::getInstance()->setDesignResolutionSize(Size(kTile, kTile));
        window = DesktopWindow::create("sheet", kTile, kTile, false);
        ASSERT_NE(window, nullptr) << "no OpenGL ES window (is Xvfb running?)";
    }
    void TearDown() override {
        window.reset();
    }
    std::optional<Image> draw(ContactSheet& sheet) {
        auto scene = Scene::create();
        scene->addChild(sheet.getRoot());
        SceneManager::getInstance()->runWithScene(scene);
        return sheet.render(kTile, [&](int, int) {
            Director::getInstance()->mainLoop(0.0f);
            auto pixels = window->readPixels();
            window->swap();
            return pixels;
        });
    }
    std::string publish;
    std::unique_ptr<DesktopWindow> window;
};

TEST_F(SheetScreenTest, NoPictureFilmStripOrLayoutComesOutEmpty) {
    ContactSheet sheet = ContactSheet::build(publish, ContactSheet::Options());
    std::optional<Image> image = draw(sheet);
    ASSERT_TRUE(image.has_value());
    std::map<std::string, int> strips; // Movement -> drawn pixels over all its frames.
    int pictures = 0;
    for (const ContactSheet::Cell& cell : sheet.getCells()) {
        int count = drawnPixels(*image, cell.area);
        if (cell.kind == ContactSheet::Kind::AnimationFrame) {
            strips[cell.label.substr(0, cell.label.rfind(" frame "))] += count;
        } else {
            pictures += cell.kind == ContactSheet::Kind::Picture ? 1 : 0;
            EXPECT_GT(count, 0) << cell.label << " draws nothing on the sheet";
        }
    }
    EXPECT_GT(pictures, 0);
    EXPECT_FALSE(strips.empty());
    for (const auto& [movement, count] : strips) {
        EXPECT_GT(count, 0) << movement << " draws nothing in any frame";
    }
}

} // namespace
