// The map and the panels drawn through OpenGL ES in a real window (Xvfb, or SDL's offscreen
// driver), with the shipped pictures and layouts: what should show does show. A panel whose
// layout is not shipped yet is skipped. With ORCHARD_SCREENSHOTS set to a folder, every frame
// checked is also written there as a PNG to look at.
#include "ScreensFixture.h"

#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/Failed.h"
#include "game/ui/GiftBox.h"
#include "game/ui/GiftBoxFree.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/Main.h"
#include "game/ui/SelectButton.h"
#include "game/ui/SelectLevel.h"
#include "game/ui/Success.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace screens_test;

namespace {

class ScreensOnScreenTest : public ScreensTest {
protected:
    ScreensOnScreenTest() {
        useShippedLayouts = true;
        levelCount = 60;
    }
    void SetUp() override {
        engine::Director::getInstance()->setDesignResolutionSize(engine::Size(720, 1280));
        window = engine::DesktopWindow::create("screens test", 360, 640, false);
        ASSERT_NE(window, nullptr) << "no OpenGL ES window (is Xvfb running?)";
        ScreensTest::SetUp();
        // The shipped map places only the shipped levels; these places fit the 60 levels here.
        addPositions(levelCount + 1);
    }
    void TearDown() override {
        ScreensTest::TearDown();
        window.reset();
    }

    void showMap(int firstOpenLevel) {
        std::vector<int> ids;
        LevelManager::getInstance()->getSortedLevelIds(ids);
        for (int id : ids) {
            setStar(id, id < firstOpenLevel ? 3 : id == firstOpenLevel ? 0 : -2);
        }
        engine::Scene* map = Main::getInstance()->createScene(Main::kLayout);
        engine::SceneManager::getInstance()->replaceScene(map);
        wait(1.5f); // The opening scroll to the open level.
    }

    engine::Image render(const std::string& name) {
        testing_support::runFrames(1);
        std::optional<engine::Image> pixels = window->readPixels();
        window->swap();
        EXPECT_TRUE(pixels.has_value());
        if (pixels && std::getenv("ORCHARD_SCREENSHOTS")) {
            pixels->savePNG(std::string(std::getenv("ORCHARD_SCREENSHOTS")) + "/" + name + ".png");
        }
        return pixels ? *pixels : engine::Image();
    }
    // The pixel under a design point, as 0xRRGGBB.
    static uint32_t at(const engine::Image& image, const engine::Vec2& p) {
        return image.getPixel(int(p.x / 2), int((1280 - p.y) / 2)) >> 8;
    }
    // Whether `node` shows at the world point: the frame differs there when it is hidden. A few
    // tries, as pictures may still be arriving from the texture cache's loader.
    bool shows(engine::Node* node, const engine::Vec2& point, const std::string& name) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            const uint32_t with = at(render(name), point);
            node->setVisible(false);
            const uint32_t without = at(render(name + "_without"), point);
            node->setVisible(true);
            if (with != without) {
                return true;
            }
        }
        return false;
    }
    // Closes whatever a panel's way out opened, so the next panel shows on the map alone.
    void closeContinuations() {
        for (ButtonPanel* panel : std::initializer_list<ButtonPanel*>{
                 GiftBoxFree::getInstance(), GiftBox::getInstance(), BuyHealth::getInstance()}) {
            if (panel->isBuilt()) {
                panel->windowOutAction();
            }
        }
        wait(0.5f);
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        return node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    static bool shipped(const std::string& layout) {
        return engine::FileUtils::readFile(testing_support::sourceDir() + "/publish/ui/" + layout)
            .has_value();
    }

    std::unique_ptr<engine::DesktopWindow> window;
};

TEST_F(ScreensOnScreenTest, TheMapAtTheFirstLevelShowsItsButtonAndTheHeader) {
    showMap(10001);
    SelectButton* first = SelectLevel::getInstance()->getButtonOfLevel(10001);
    engine::Vec2 centre = centreOf(first->getImageButton());
    ASSERT_GT(centre.y, 0);
    ASSERT_LT(centre.y, 1280);
    EXPECT_TRUE(shows(first->getImageButton(), centre, "map_level1"));
    engine::Widget* gold = Main::getInstance()->headerChild("goldbutton");
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(shows(gold, centreOf(gold), "map_level1_header"));
}

TEST_F(ScreensOnScreenTest, TheMapScrolledToLevel50ShowsItsButton) {
    showMap(10050);
    Main::getInstance()->setNextLevelId(10050);
    Main::getInstance()->scrollToLevel();
    SelectButton* button = SelectLevel::getInstance()->getButtonOfLevel(10050);
    engine::Vec2 centre = centreOf(button->getImageButton());
    EXPECT_GT(centre.y, 0);
    EXPECT_LT(centre.y, 1280);
    EXPECT_TRUE(shows(button->getImageButton(), centre, "map_level50"));
    EXPECT_EQ(button->getShownState(), 0);
    EXPECT_TRUE(button->hasEffect());
}

TEST_F(ScreensOnScreenTest, ThePanelsAroundABattleShowOverTheMap) {
    struct Case {
        const char* layout;
        std::function<void()> open;
        std::function<ButtonPanel*()> panel;
    };
    const Case cases[] = {
        {"LevelInfo.json", [] { LevelInfo::show(10001); },
         [] { return (ButtonPanel*)LevelInfo::getInstance(); }},
        {"Success.json",
         [this] {
             startBattle(10001, 4);
             Battle::getInstance()->setScore(5000);
             Success::show();
         },
         [] { return (ButtonPanel*)Success::getInstance(); }},
        {"Failed.json", [this] { startBattle(10001, 3), Failed::show(); },
         [] { return (ButtonPanel*)Failed::getInstance(); }},
        {"BuyHealth.json", [] { BuyHealth::show(10); },
         [] { return (ButtonPanel*)BuyHealth::getInstance(); }},
    };
    showMap(10001);
    int checked = 0;
    for (const Case& c : cases) {
        if (!shipped(c.layout)) {
            continue;
        }
        c.open();
        wait(2.5f);
        ButtonPanel* panel = c.panel();
        ASSERT_TRUE(panel->isBuilt()) << c.layout;
        EXPECT_TRUE(shows(panel->getWidget(), engine::Vec2(360, 640), c.layout)) << c.layout;
        panel->windowOutAction();
        wait(0.5f);
        closeContinuations();
        Battle::destoryInstance();
        ++checked;
    }
    if (checked == 0) {
        GTEST_SKIP() << "none of the panels' layouts is shipped yet";
    }
}

} // namespace
