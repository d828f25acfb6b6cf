/*
 * Plays one tap through the showcase scene in two timed steps and checks where the basket ends up,
 * when the score changes and which effects were played.
 */
#include "app/desktop/Showcase.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ShowcaseTest, TapMovesTheBasketAndTheCaughtFruitScoresWithASound) {
    FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    RecordingAudioEngine* audio = RecordingAudioEngine::install();
    // Capturing starts before the scene is created, so messages logged while it is built are
    // checked too.
    testing_support::LogCapture logs;
    auto showcase = Showcase::create();
    SceneManager::getInstance()->runWithScene(showcase);
    EXPECT_FALSE(logs.contains("scene", "missing")) << logs.joined();
    EventDispatcher::getInstance()->queueTouch(TouchPhase::Began, 0, Vec2(100, 600));
    EventDispatcher::getInstance()->queueTouch(TouchPhase::Ended, 0, Vec2(100, 600));
    testing_support::runFor(0.25f);
    EXPECT_NEAR(showcase->getBasket()->getPositionX(), 100.0f, 0.01f);
    EXPECT_EQ(showcase->getScore(), 0);
    // The score is still 0 at 0.25 s, with the basket already in place, and must be 10 by 0.75 s
    // in all.
    testing_support::runFor(0.5f);
    EXPECT_EQ(showcase->getScore(), 10);
    // The whole list is compared, so a second effect, even the same one again, fails the test.
    EXPECT_EQ(audio->namesOf("effect"), std::vector<std::string>{Showcase::kTapSound});
}

} // namespace
