/*
 * Checks that events of registered classes lead to a save, and that the launch steps run in a
 * fixed order. happen() raises an event and waits for the background write; savedGold() then
 * starts a new SaveManager and reads what the file holds. That drops the registered targets, so a
 * test adds them again before its next event.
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
// No test registers this class, so it stands for the events that must not save.
class TickEvent : public Event_NS::Event {
public:
    void handle() override {}
};

class SaveDocumentManagerTest : public save_test::SaveFixture {
protected:
    // The observer goes before the base class tears down the event center. The class list and the
    // steps are static and would otherwise carry over into the next test.
    void TearDown() override {
        SaveDocumentManager::destroyInstance();
        SaveDocumentManager::clearSaveEventClasses();
        SaveDocumentManager::clearInitSteps();
        SaveFixture::TearDown();
    }

    template <typename E>
    void happen() {
        engine::makeAutoreleased<E>()->happen();
        manager()->waitForBackgroundWork();
    }
    int savedGold() {
        SaveManager* fresh = restart();
        fresh->loadSaveData();
        Counter* player = saved("Player", 10001);
        // -1 means that no row was saved. The number is copied out before the manager that holds
        // the counter goes.
        int gold = player ? player->decoded["money1"].asInt() : -1;
        SaveManager::destroyInstance();
        return gold;
    }

    // Raising an event makes an autoreleased object, which needs an open pool for as long as the
    // test runs.
    engine::PoolScope pool;
};

TEST_F(SaveDocumentManagerTest, AnnouncedChangesSaveEverythingOtherEventsDoNot) {
    SaveDocumentManager::addSaveEventClass<GoldChangedEvent>();
    SaveDocumentManager::getInstance();
    // A class that joins after the manager exists is observed as well.
    SaveDocumentManager::addSaveEventClass<LevelWonEvent>();

    auto player = counter({{"money1", Variant(80)}});
    manager()->addSaveDataTarget("Player", 10001, player.get());
    happen<TickEvent>();
    // No row yet, so neither the event nor the restart inside savedGold() writes one.
    EXPECT_EQ(savedGold(), -1);

    manager()->addSaveDataTarget("Player", 10001, player.get());
    happen<GoldChangedEvent>();
    EXPECT_EQ(savedGold(), 80);

    manager()->addSaveDataTarget("Player", 10001, player.get());
    // Changed after registration and still saved, because the row is taken from `state` when the
    // save runs.
    player->state["money1"] = 95;
    happen<LevelWonEvent>();
    EXPECT_EQ(savedGold(), 95);
}

TEST_F(SaveDocumentManagerTest, DestroyedManagerNoLongerSaves) {
    SaveDocumentManager::addSaveEventClass<GoldChangedEvent>();
    SaveDocumentManager::getInstance();
    SaveDocumentManager::destroyInstance();
    manager()->addSaveDataTarget("Player", 10001, counter({{"money1", Variant(80)}}).get());
    happen<GoldChangedEvent>();
    EXPECT_EQ(savedGold(), -1);
}

TEST_F(SaveDocumentManagerTest, InitSaveDocumentRunsTheStepsInLaunchOrder) {
    using Step = SaveDocumentManager::InitStep;
    std::vector<std::string> ran;
    // Given in another order than the expected list, which shows that the step decides the order
    // and not the call.
    SaveDocumentManager::setInitStep(Step::Activities, [&] { ran.push_back("activities"); });
    SaveDocumentManager::setInitStep(Step::Player, [&] { ran.push_back("player"); });
    SaveDocumentManager::setInitStep(Step::Items, [&] { ran.push_back("items"); });
    testing_support::LogCapture log;
    SaveDocumentManager::initSaveDocument();
    EXPECT_EQ(ran, (std::vector<std::string>{"player", "items", "activities"}));
    // A step without a function is logged, and the ones provided still run.
    EXPECT_TRUE(log.contains("save", "LevelManager is not provided yet"));
    EXPECT_FALSE(log.contains("save", "Player is not provided"));
}

} // namespace
