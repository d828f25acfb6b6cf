/*
 * Plays the story scene with a small made-up armature and checks how taps and time move it along.
 * Acts play once and lead into an endless wait; a tap during the wait starts the next act, and the
 * fifth act ends with an AnimationFinishEvent instead of a wait. The fixture runs the scene in the
 * real scene manager, sends touches through the event dispatcher and counts the finish events.
 */
#include "game/flow/CGAnimationScene.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "game/core/EventCenter.h"
#include "game/flow/AnimationFinishEvent.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Acts of 0.1 s and endless waits of 0.1 s.
std::string storyDocument() {
    // Builds act1, wait1 and so on up to act5, which has no wait after it. Six frames last 0.1 s.
    std::string movements;
    for (int i = 1; i <= 5; ++i) {
        movements += R"({"name": "act)" + std::to_string(i) + R"(", "frames": 6, "loop": false},)";
        if (i <= 4) {
            movements +=
                R"({"name": "wait)" + std::to_string(i) + R"(", "frames": 6, "loop": true},)";
        }
    }
    // Drops the comma after the last movement, which JSON does not allow before the closing
    // bracket.
    movements.pop_back();
    return R"({"armatures": [{"name": "story", "size": [10, 10], "pictures": {}, "parts": [],
               "movements": [)" +
           movements + "]}]}";
}

class CGAnimationSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->setDesignResolutionSize({720, 1280});
        // The armature must be registered under the scene's own file name before the scene is
        // created, since the scene plays from it.
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfoFromString(
            storyDocument(), CGAnimationScene::kStoryFile));
        Event_NS::EventCenter::getInstance()->addObserver<AnimationFinishEvent>(
            &watch, [this](AnimationFinishEvent*) { ++finished; });
        engine::RefPtr<engine::Scene> scene = CGAnimationScene::scene();
        story = static_cast<CGAnimationScene*>(scene->getChildren().front().get());
        engine::SceneManager::getInstance()->runWithScene(scene.get());
        testing_support::runFrames(1);
    }
    void TearDown() override {
        // The scene goes first, while the dispatcher, the armature data and the event center it
        // uses still exist.
        engine::SceneManager::destroyInstance();
        engine::EventDispatcher::destroyInstance();
        engine::ArmatureDataManager::destroyInstance();
        Event_NS::EventCenter::destoryInstance();
        testing_support::resetEngine();
    }
    // Reads the running movement from the story's first child, which must be the armature; without
    // children the name is empty.
    std::string movement() const {
        return const_cast<CGAnimationScene*>(story)->getChildren().empty()
                   ? ""
                   : static_cast<engine::Armature*>(story->getChildren().front().get())
                         ->getAnimation()
                         ->getCurrentMovementID();
    }
    // Both phases use touch id 0 at the middle of the 720 by 1280 design area. The frame that
    // follows lets the scene react before the test looks.
    void tap() {
        auto* touches = engine::EventDispatcher::getInstance();
        touches->dispatchTouch(engine::TouchPhase::Began, 0, {360, 640});
        touches->dispatchTouch(engine::TouchPhase::Ended, 0, {360, 640});
        testing_support::runFrames(1);
    }

    struct Watch : Event_NS::EventObserver {
    } watch;
    // Not owned: the pointer is valid only while the running scene keeps its child.
    CGAnimationScene* story = nullptr;
    int finished = 0;
};

} // namespace

// 0.15 s is enough to finish a 0.1 s act, and 0.3 s covers three rounds of the wait, so only the
// tap can start act2. The tap right after it falls within act2 and is ignored.
TEST_F(CGAnimationSceneTest, TapsDuringAnActDoNothingAndDuringAWaitPlayTheNextAct) {
    EXPECT_EQ(movement(), "act1");
    tap();
    EXPECT_EQ(movement(), "act1");
    EXPECT_EQ(story->getAct(), 1);
    testing_support::runFor(0.15f);
    EXPECT_EQ(movement(), "wait1");
    testing_support::runFor(0.3f); // Waits last until the player taps.
    EXPECT_EQ(movement(), "wait1");
    tap();
    EXPECT_EQ(movement(), "act2");
    tap();
    EXPECT_EQ(story->getAct(), 2);
}

TEST_F(CGAnimationSceneTest, TheEndOfTheFifthActEndsTheStoryOnce) {
    for (int act = 1; act <= 4; ++act) {
        testing_support::runFor(0.15f);
        ASSERT_EQ(movement(), "wait" + std::to_string(act));
        EXPECT_EQ(finished, 0);
        tap();
    }
    EXPECT_EQ(movement(), "act5");
    // Three times the length of the act, so a finish event sent more than once would show in the
    // count.
    testing_support::runFor(0.3f);
    EXPECT_EQ(finished, 1);
}
