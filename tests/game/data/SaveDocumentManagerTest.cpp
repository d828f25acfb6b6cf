/*
 * Checks that a game event of a registered class makes the save manager write everything, and that
 * the launch steps run in the order given. An event is sent, background writing is waited for, and
 * the result is then loaded again through a new save manager. The registered classes and the steps
 * are kept outside the manager object, so they can be set before it exists.
 */
#include "game/data/SaveDocumentManager.h"

#include "SaveTestSupport.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using engine::Variant;
using save_test::Counter;
using save_test::counter;

class GoldChangedEvent : public Event_NS::Event {
public:
    void handle() override {}
};
class LevelWonEvent : public Event_NS::Event {
public:
    void handle() override {}
};
class TickEvent : public Event_NS::Event {
public:
    void handle() override {}
};

class SaveDocumentManagerTest : public save_test::SaveFixture {
protected:
    // Destroying the instance does not empty the static lists, so each is cleared too, or one
    // test's events and steps would reach the next. The base fixture is torn down last.
    void TearDown() override {
        SaveDocumentManager::destroyInstance();
        SaveDocumentManager::clearSaveEventClasses();
        SaveDocumentManager::clearInitSteps();
        SaveFixture::TearDown();
    }

    template <typename E>
    void happen() {
        engine::makeAutoreleased<E>()->happen();
        // Saving may go on in the background after the event returns, so reading the result
        // without this wait could come too early.
        manager()->waitForBackgroundWork();
    }
    // Reads what was really stored by loading it into a new save manager, and gives -1 if no
    // player row was restored. That manager is destroyed at the end, so a test must add its target
    // again before the next event.
    int savedGold() {
        SaveManager* fresh = restart();
        fresh->loadSaveData();
        Counter* player = saved("Player", 10001);
        int gold = player ? player->decoded["money1"].asInt() : -1;
        SaveManager::destroyInstance();
        return gold;
    }

    engine::PoolScope pool;
};

TEST_F(SaveDocumentManagerTest, AnnouncedChangesSaveEverythingOtherEventsDoNot) {
    SaveDocumentManager::addSaveEventClass<GoldChangedEvent>();
    SaveDocumentManager::getInstance();
    // A class that joins after the manager exists is observed as well.
    SaveDocumentManager::addSaveEventClass<LevelWonEvent>();

    auto player = counter({{"money1", Variant(80)}});
    manager()->addSaveDataTarget("Player", 10001, player.get());
    // This class was never registered, so the target is there but nothing is written.
    happen<TickEvent>();
    EXPECT_EQ(savedGold(), -1);

    manager()->addSaveDataTarget("Player", 10001, player.get());
    happen<GoldChangedEvent>();
    EXPECT_EQ(savedGold(), 80);

    manager()->addSaveDataTarget("Player", 10001, player.get());
    // The new amount shows that the second event wrote again: without a save the result would
    // still be 80.
    player->state["money1"] = 95;
    happen<LevelWonEvent>();
    EXPECT_EQ(savedGold(), 95);
}

TEST_F(SaveDocumentManagerTest, DestroyedManagerNoLongerSaves) {
    SaveDocumentManager::addSaveEventClass<GoldChangedEvent>();
    SaveDocumentManager::getInstance();
    // The event class stays registered, so only the missing manager can explain why nothing is
    // saved.
    SaveDocumentManager::destroyInstance();
    manager()->addSaveDataTarget("Player", 10001, counter({{"money1", Variant(80)}}).get());
    happen<GoldChangedEvent>();
    EXPECT_EQ(savedGold(), -1);
}

TEST_F(SaveDocumentManagerTest, InitSaveDocumentRunsTheGivenStepsInTheirOrder) {
    std::vector<std::string> ran;
    auto step = [&](const std::string& name) {
        // The name is copied because the step runs after this lambda has returned; the list is
        // referenced so that the test sees what ran.
        return SaveDocumentManager::LaunchStep{name, [&ran, name] { ran.push_back(name); }};
    };
    SaveDocumentManager::setLaunchSteps({step("player"), step("items"), step("activities")});
    // A later list replaces the earlier one.
    SaveDocumentManager::setLaunchSteps({step("player"), step("levels"), step("items")});
    testing_support::LogCapture log;
    SaveDocumentManager::initSaveDocument();
    EXPECT_EQ(ran, (std::vector<std::string>{"player", "levels", "items"}));
    EXPECT_FALSE(log.contains("save", "no launch steps"));

    ran.clear();
    // With the steps cleared, a launch runs nothing and says so in the log instead of failing.
    SaveDocumentManager::clearInitSteps();
    SaveDocumentManager::initSaveDocument();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(log.contains("save", "no launch steps were given"));
}

} // namespace
