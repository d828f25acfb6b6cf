#pragma once

// A real OpenGL ES window half the design size (360 x 640 for 720 x 1280) with a running
// scene, for tests that check pixels. Only test programs that link the desktop platform
// include it.
#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace testing_support {

class ScreenFixture : public ::testing::Test {
protected:
    void openWindow(const std::string& title) {
        engine::Director::getInstance()->setDesignResolutionSize(engine::Size(720, 1280));
        window = engine::DesktopWindow::create(title, 360, 640, false);
        ASSERT_NE(window, nullptr) << "no OpenGL ES window (is Xvfb running?)";
        scene = engine::Scene::create();
        engine::SceneManager::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        scene.reset();
        window.reset();
    }
    // One frame, read back before the swap.
    engine::Image render() {
        runFrames(1);
        std::optional<engine::Image> pixels = window->readPixels();
        EXPECT_TRUE(pixels.has_value());
        window->swap();
        return pixels ? *pixels : engine::Image();
    }
    // The pixel under a design point, as 0xRRGGBB.
    static uint32_t at(const engine::Image& image, float x, float y) {
        return image.getPixel(int(x / 2), int((1280 - y) / 2)) >> 8;
    }

    std::unique_ptr<engine::DesktopWindow> window;
    engine::RefPtr<engine::Scene> scene;
};

} // namespace testing_support
