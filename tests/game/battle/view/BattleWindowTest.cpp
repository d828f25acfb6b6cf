// A fixture battle on a real OpenGL ES window, played to its end by the bot through touches,
// with screenshots at the first wait, mid-cascade, a combo word (when the bot's play earns
// one), harvest time and the end.
#include "BattleScreenFixture.h"

#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleRemoveFruitGroupEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EjectAnimationLayer.h"
#include "game/core/EventCenter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// Where the screenshots go: ORCHARD_SCREENSHOTS, or the test's own temporary folder.
std::string shotPath(const testing_support::TempDir& dir, const std::string& name) {
    const char* folder = std::getenv("ORCHARD_SCREENSHOTS");
    return (folder && *folder ? std::string(folder) : dir.path()) + "/" + name;
}

class BattleWindowTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->setDesignResolutionSize(engine::Size(720, 1280));
        window = engine::DesktopWindow::create("battle", 360, 640, false);
        ASSERT_NE(window, nullptr) << "no OpenGL ES window (is Xvfb running?)";
    }
    void TearDown() override { window.reset(); }

    // The frame just drawn, read back before the swap, saved under `name`.
    engine::Image shoot(const std::string& name) {
        std::optional<engine::Image> pixels = window->readPixels();
        window->swap();
        EXPECT_TRUE(pixels.has_value());
        if (!pixels) {
            return engine::Image();
        }
        EXPECT_TRUE(pixels->savePNG(shotPath(dir, name)));
        return *pixels;
    }
    static uint32_t at(const engine::Image& image, const engine::Vec2& design) {
        return image.getPixel(int(design.x / 2), int((1280 - design.y) / 2)) >> 8;
    }

    std::unique_ptr<engine::DesktopWindow> window;
    testing_support::TempDir dir;
};

// Red, green and blue of a pixel.
struct Rgb {
    int r, g, b;
    explicit Rgb(uint32_t c) : r(int(c >> 16) & 255), g(int(c >> 8) & 255), b(int(c) & 255) {}
};

// Whether the pixel is the board's own muted green rather than a fruit.
bool isBoardGreen(uint32_t colour) {
    const Rgb pixel(colour);
    return pixel.g > pixel.r && pixel.g > pixel.b && pixel.g < 215;
}

TEST_F(BattleWindowTest, ABattleIsPlayedToItsEndOnScreen) {
    BattleScreen screen;
    ASSERT_TRUE(screen.start(10001, 3));
    ASSERT_TRUE(screen.runUntilWaiting());
    for (int i = 0; i < 30; ++i) {
        screen.frame();
        window->swap();
    }
    screen.frame();
    engine::Image first = shoot("1-first-wait.png");
    // At rest every grid centre shows a fruit, not the board's own green squares.
    Battle* battle = Battle::getInstance();
    int fruitsSeen = 0;
    int grids = 0;
    for (int key : battle->getGridKeys()) {
        Grid* grid = battle->getGridByKey(key);
        if (grid->getFruit()) {
            ++grids;
            fruitsSeen += !isBoardGreen(at(first, screen.worldPointOf(grid)));
        }
    }
    EXPECT_GT(fruitsSeen, grids * 3 / 4) << fruitsSeen << " of " << grids;

    // The bot plays through drags; shots of the first cascade and of harvest time.
    bool cascadeShot = false;
    bool harvestShot = false;
    bool comboShot = false;
    FlowEventWatcher watcher;
    int groupsThisFrame = 0;
    watcher.watch<BattleRemoveFruitGroupEvent>(
        [&](BattleRemoveFruitGroupEvent*) { ++groupsThisFrame; });
    int moves = 0;
    while (!screen.isOver() && moves < 60) {
        if (screen.isWaitingForPlayer()) {
            ASSERT_TRUE(screen.playBotMove());
            ++moves;
        }
        groupsThisFrame = 0;
        screen.frame();
        ProcessBattle* process = ProcessBattle::current();
        if (!cascadeShot && groupsThisFrame > 0 && moves > 0) {
            for (int i = 0; i < 12; ++i) {
                window->swap();
                screen.frame();
            }
            shoot("2-mid-cascade.png");
            cascadeShot = true;
            continue;
        }
        // A praise word once it has grown to its full size (for a look at the banner).
        if (!comboShot && process && process->getState() != ProcessBattle::kHarvest &&
            !EjectAnimationLayer::getInstance()->getAnimations().empty()) {
            for (int i = 0; i < 30; ++i) {
                window->swap();
                screen.frame();
            }
            shoot("5-combo-word.png");
            comboShot = true;
            continue;
        }
        if (!harvestShot && process && process->getState() == ProcessBattle::kHarvest) {
            for (int i = 0; i < 20; ++i) {
                window->swap();
                screen.frame();
            }
            shoot("3-harvest-time.png");
            harvestShot = true;
            continue;
        }
        window->swap();
    }
    EXPECT_TRUE(screen.isOver());
    EXPECT_TRUE(cascadeShot);
    EXPECT_TRUE(harvestShot);
    for (int i = 0; i < 60; ++i) {
        window->swap();
        screen.frame();
    }
    shoot("4-end.png");
    Event_NS::EventCenter::getInstance()->removeAllObserver(&watcher);
}

} // namespace
