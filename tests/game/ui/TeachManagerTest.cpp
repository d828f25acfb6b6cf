/*
 * Checks how the tutorial manager gates clicks, keeps widgets by name and puts finger arrows on
 * them. Widgets are first registered under a name; waits and arrows then refer to that name, and
 * one that was not registered has no effect. Setting a wait turns the gate from open to closed for
 * other widgets until the manager is asked about the awaited one. The manager is a singleton, so
 * each test ends by destroying it.
 */
#include "game/tutorial/TeachManager.h"
#include "engine/anim/Armature.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/StageFixture.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TeachManagerTest : public StageTest {
protected:
    // A name, wait or arrow kept by the singleton would otherwise reach the next test. The first
    // test has destroyed it already, so this also runs when no instance is left.
    void TearDown() override { TeachManager::destoryInstance(); }
};

TEST_F(TeachManagerTest, GatesClicksOnceHandedInLetsThemThroughWhileNoLessonRunsAndLeavesAsItGoes) {
    TeachManager* manager = TeachManager::getInstance();
    EventDispatcher::getInstance()->setTeachGate(manager);
    auto button = Button::create();
    EXPECT_TRUE(button->getTeachEnable());
    manager->addTeachWidget(button.get(), "main_start");
    EXPECT_EQ(button->getKey(), "main_start");
    EXPECT_TRUE(button->getTeachEnable());
    TeachManager::destoryInstance();
    // Destroying the manager has to take it out of the dispatcher too, or the next click would ask
    // an object that is gone.
    EXPECT_EQ(EventDispatcher::getInstance()->getTeachGate(), nullptr);
}

TEST_F(TeachManagerTest, TheAwaitedWidgetPassesOnceAndCallsBackWithItsName) {
    TeachManager* manager = TeachManager::getInstance();
    auto start = Button::create();
    auto other = Button::create();
    manager->addTeachWidget(start.get(), "main_start");
    manager->addTeachWidget(other.get(), "tools_node_scoop");
    std::vector<std::string> pressed;
    manager->setWaitingWidget("nobody", [&](const std::string& n) { pressed.push_back(n); });
    EXPECT_FALSE(manager->checkWidget(start.get())); // An unknown name set no wait.
    manager->setWaitingWidget("main_start", [&](const std::string& n) { pressed.push_back(n); });
    // Refusing the wrong widget must not use up the wait: the awaited one still passes on the next
    // line.
    EXPECT_FALSE(manager->checkWidget(other.get()));
    EXPECT_TRUE(manager->checkWidget(start.get()));
    // The first pass ended the wait, so the same widget is refused now and the callback has run
    // once.
    EXPECT_FALSE(manager->checkWidget(start.get()));
    EXPECT_EQ(pressed, std::vector<std::string>{"main_start"});
    // A widget taken out of the register is no longer found, nor awaited.
    manager->setWaitingWidget("tools_node_scoop", nullptr);
    // The wait is set before the widget leaves, so the refusal below covers a wait that was
    // pending at the removal.
    manager->removeTeachWidget(other.get());
    EXPECT_EQ(manager->getTeachWidget("tools_node_scoop"), nullptr);
    EXPECT_FALSE(manager->checkWidget(other.get()));
}

TEST_F(TeachManagerTest, ArrowsAreFingersShownOnRegisteredWidgetsAndRemovedTogether) {
    FileUtils::getInstance()->addMemoryFile(TeachManager::kFingerFile, R"({"armatures": [
      {"name": "finger", "size": [40, 40], "movements": [{"name": "pointing", "frames": 20,
       "loop": true}, {"name": "normal", "frames": 20, "loop": true}]}]})");
    TeachManager* manager = TeachManager::getInstance();
    auto button = Button::create();
    button->setContentSize(Size(100, 50));
    scene->addChild(button.get());
    manager->addTeachWidget(button.get(), "main_start");
    manager->showWidgetArrow("main_start", 30, Vec2(0.5f, 0.5f), false);
    manager->showWidgetArrow("unknown", 30, Vec2(0.5f, 0.5f), false);
    ASSERT_EQ(manager->getArrowCount(), 1u);
    // Holding a reference keeps the finger alive after its removal from the button, so its parent
    // can still be read at the end.
    RefPtr<Armature> finger = dynamic_cast<Armature*>(button->getChildren().back().get());
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getArmatureName(), "finger");
    EXPECT_EQ(finger->getAnimation()->getCurrentMovementID(), "pointing");
    // The anchor is a fraction of the widget's size: 0.5 of 100 x 50 gives (50, 25).
    EXPECT_EQ(finger->getPosition(), Vec2(50, 25));
    manager->removeWidgetArrow();
    EXPECT_EQ(manager->getArrowCount(), 0u);
    EXPECT_EQ(finger->getParent(), nullptr);
}

} // namespace
