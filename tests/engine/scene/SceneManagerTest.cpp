/*
 * Follows the stack of scenes through run, replace, push and pop, by means of a log in which
 * scenes write "+name" on entering and "-name" on leaving. After the first scene has started,
 * changes are only requested and take effect at the end of a frame, so the tests run one before
 * they look at the result.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Director.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

struct NamedScene : Scene {
    NamedScene(std::string* log, std::string name) : _log(log), _id(std::move(name)) {}
    // Scenes are logged after the base has entered and before it exits, so an entry falls within
    // the scene's time on stage.
    void onEnter() override {
        Scene::onEnter();
        *_log += "+" + _id;
    }
    void onExit() override {
        *_log += "-" + _id;
        Scene::onExit();
    }
    std::string* _log;
    std::string _id;
};

class SceneManagerTest : public ::testing::Test {
protected:
    // The scenes write into `log`: they leave the stage while it still exists.
    void TearDown() override { SceneManager::destroyInstance(); }
    // The scene gets the address of the fixture's log, so it must not write after the fixture is
    // gone.
    RefPtr<Scene> make(const std::string& name) { return makeAutoreleased<NamedScene>(&log, name); }
    SceneManager* scenes() { return SceneManager::getInstance(); }
    std::string log;
};

TEST_F(SceneManagerTest, RunWithSceneStartsAtOnceLaterChangesAtTheEndOfTheFrame) {
    auto map = make("map");
    scenes()->runWithScene(map);
    EXPECT_EQ(log, "+map");
    EXPECT_EQ(scenes()->getRunningScene(), map.get());
    auto battle = make("battle");
    scenes()->replaceScene(battle);
    // The request alone changes nothing: the old scene runs on until the frame ends.
    EXPECT_EQ(scenes()->getRunningScene(), map.get());
    testing_support::runFrames(1);
    EXPECT_EQ(log, "+map-map+battle");
    EXPECT_EQ(scenes()->getRunningScene(), battle.get());
    // The replaced scene leaves the stack, where a push would have kept it underneath.
    EXPECT_EQ(scenes()->getSceneCount(), 1u);
}

TEST_F(SceneManagerTest, PushCoversAndPopUncovers) {
    auto map = make("map");
    scenes()->runWithScene(map);
    scenes()->pushScene(make("battle"));
    testing_support::runFrames(1);
    EXPECT_EQ(log, "+map-map+battle");
    // A covered scene is off the stage but keeps its place in the stack, so the pop can enter it
    // again.
    EXPECT_FALSE(map->isRunning());
    scenes()->popScene();
    testing_support::runFrames(1);
    EXPECT_EQ(log, "+map-map+battle-battle+map");
    EXPECT_TRUE(map->isRunning());
    // The last scene is never popped.
    scenes()->popScene();
    testing_support::runFrames(1);
    EXPECT_EQ(scenes()->getRunningScene(), map.get());
}

// The battle entry: back to the map, then a new battle on top, all within one frame.
TEST_F(SceneManagerTest, PopToRootThenPushInOneFrame) {
    auto map = make("map");
    scenes()->runWithScene(map);
    scenes()->pushScene(make("b1"));
    testing_support::runFrames(1);
    log.clear();
    scenes()->popToRootScene();
    scenes()->pushScene(make("b2"));
    testing_support::runFrames(1);
    // The map never enters in between: both requests are settled together at the end of the frame,
    // and only the scene finally on top starts.
    EXPECT_EQ(log, "-b1+b2");
    EXPECT_EQ(scenes()->getSceneCount(), 2u);
}

TEST_F(SceneManagerTest, GoesWithTheDirectorLeavingTheStage) {
    scenes()->runWithScene(make("map"));
    Director::destroyInstance();
    // Destroying the director also takes the running scene off the stage, so it still gets its
    // exit call.
    EXPECT_EQ(log, "+map-map");
    EXPECT_EQ(SceneManager::getInstanceIfAny(), nullptr);
}

} // namespace
