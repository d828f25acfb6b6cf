// Draws the sample layout (a panel with a button, growing in by its "window_in" animation), a
// particle burst and a skeletal movement through OpenGL ES in a real window, and checks the
// pixels: nothing of the panel before the animation, its pictures where the layout puts them
// after it, the burst's yellow around its emitter, and the figure where its movement ends.
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/LayoutAnimationSet.h"
#include "engine/ui/LayoutReader.h"
#include "support/ScreenFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UiScreenTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        openWindow("ui screen test");
        // The sample panel, figure and burst are test fixtures; publish/ has the rest.
        FileUtils::getInstance()->setSearchPaths(
            {testing_support::sourceDir() + "/tests/fixtures/engine-sample",
             testing_support::sourceDir() + "/publish"});
        scene->addChild(LayerColor::create({0, 0, 255, 255}).get(), -10);
    }
    static bool near(uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16}) {
            int d = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
            if (d < -8 || d > 8) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(UiScreenTest, TheSamplePanelGrowsInAndShowsItsButtonBarAndBoard) {
    RefPtr<Widget> root = LayoutReader::createWidgetFromFile("ui/Sample.json");
    ASSERT_NE(root, nullptr);
    scene->addChild(root.get());
    bool done = false;
    ASSERT_TRUE(root->getLayoutAnimations()->play("window_in", [&] { done = true; }));
    Image first = render();
    EXPECT_EQ(at(first, 300, 550), 0x0000ffu); // Scale 0 at the start: only the background.
    testing_support::runFrames(18);
    EXPECT_TRUE(done);
    Image image = render();
    EXPECT_TRUE(near(at(image, 300, 550), 0x33cc44)) << std::hex << at(image, 300, 550);
    EXPECT_TRUE(near(at(image, 250, 620), 0xff8800)) << std::hex << at(image, 250, 620);
    EXPECT_TRUE(near(at(image, 480, 620), 0xf4e3b5)) << std::hex << at(image, 480, 620);
    EXPECT_TRUE(near(at(image, 200, 700), 0xf4e3b5)) << std::hex << at(image, 200, 700);
    EXPECT_EQ(at(image, 100, 550), 0x0000ffu); // Left of the panel.
}

TEST_F(UiScreenTest, ABurstSpraysItsYellowAroundTheEmitter) {
    RefPtr<ParticleSystem> burst = ParticleSystem::create("effects/sampleBurst.plist");
    ASSERT_NE(burst->getTexture(), nullptr);
    burst->setPosition(360, 1000);
    scene->addChild(burst.get());
    testing_support::runFrames(10);
    Image image = render();
    int yellow = 0;
    for (float x = 260; x < 460; x += 2) {
        for (float y = 900; y < 1100; y += 2) {
            uint32_t p = at(image, x, y);
            yellow += ((p >> 16) & 0xff) > 150 && ((p >> 8) & 0xff) > 150 && (p & 0xff) < 120;
        }
    }
    EXPECT_GT(yellow, 30);
    EXPECT_EQ(at(image, 100, 200), 0x0000ffu);
}

TEST_F(UiScreenTest, AFigureEndsItsWalkWhereTheMovementTakesIt) {
    ASSERT_TRUE(
        ArmatureDataManager::getInstance()->addArmatureFileInfo("animation/sample.ExportJson"));
    RefPtr<Armature> figure = Armature::create("sample");
    figure->setPosition(150, 300);
    scene->addChild(figure.get());
    Image before = render();
    // At rest the leaf sits on the body's centre; the body shows below it.
    EXPECT_TRUE(near(at(before, 150, 278), 0xff00ff)) << std::hex << at(before, 150, 278);
    bool complete = false;
    figure->getAnimation()->setMovementEventCallFunc(
        [&](Armature*, MovementEventType type, const std::string& id) {
            complete = complete || (type == MovementEventType::COMPLETE && id == "walk");
        });
    figure->getAnimation()->play("walk");
    testing_support::runFrames(60);
    EXPECT_TRUE(complete);
    Image after = render();
    EXPECT_TRUE(near(at(after, 350, 300), 0xff00ff)) << std::hex << at(after, 350, 300);
    EXPECT_TRUE(near(at(after, 350, 336), 0x00ffff)) << std::hex << at(after, 350, 336);
    EXPECT_EQ(at(after, 150, 300), 0x0000ffu);
}

} // namespace
