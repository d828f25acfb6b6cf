/*
 * Checks how level progress is kept: which levels are open, what a win records and what a restart
 * restores. Wins are sent as economy events to the level manager, and the tests then read the
 * stars of all levels in id order. A restart is played by destroying the singletons while the
 * saved files stay in a temporary directory, so that restored progress has to come from the save.
 * The level records are a small JSON table held in memory.
 */
#include "game/battle/flow/LevelManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "game/battle/flow/Level.h"
#include "game/core/EventCenter.h"
#include "game/core/ThirdManager.h"
#include "game/core/TimerManager.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDataTarget.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerLevelWinEvent.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Six levels, listed out of order; 10004 waits for 8 stars in total. Scores of 100, 200 and
// 300 earn one, two and three stars.
const char* const kLevels = R"({"Level": {
  "columnNames": ["keyId", "levelType", "unlockStar", "starScore", "targetType", "targetList",
                  "levelLimit", "refreshList"],
  "10003": [10003, 0, 0, "100,200,300", 0, "100", "0,10", "0:1,1:1,2:1"],
  "10001": [10001, 0, 0, "100,200,300", 0, "100", "0,10", "0:1,1:1,2:1"],
  "10002": [10002, 0, 0, "100,200,300", 0, "100", "0,10", "0:1,1:1,2:1"],
  "10006": [10006, 0, 0, "100,200,300", 0, "100", "0,10", "0:1,1:1,2:1"],
  "10004": [10004, 0, 8, "100,200,300", 0, "100", "0,10", "0:1,1:1,2:1"],
  "10005": [10005, 0, 0, "100,200,300", 0, "100", "0,10", "0:1,1:1,2:1"]
}})";

// Star values as the tests read them: -2 is a level whose predecessor is not won, -1 one that is
// reachable but lacks the total stars it asks for, 0 an open level not yet won, and 1 to 3 the
// stars earned.
class LevelProgress : public ::testing::Test {
protected:
    LevelProgress() {
        // Saves go to this test's own directory. The path and the records are set before a test
        // first asks for the LevelManager, which is built from them.
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        PrototypeDataManager::getInstance()->loadFromJsonString(kLevels);
        LevelManager::registerWithSaveSystem();
        SaveDocumentManager::setLaunchSteps(
            {{"LevelManager", [] { LevelManager::getInstance(); }}});
    }

    // The managers go first, then the registrations the constructor made with the save system.
    // These are static and would otherwise leak into the next test.
    ~LevelProgress() override {
        restartWithoutManagers();
        SaveDataTarget::unregisterSaveDataTargetKind(Level::kSaveTableName);
        SaveDocumentManager::clearInitSteps();
        SaveDocumentManager::clearSaveEventClasses();
        ThirdManager::destroyInstance();
        PrototypeDataManager::destoryInstance();
        Event_NS::EventCenter::destoryInstance();
    }

    // Drops what the game holds in memory but leaves the level records, the save registrations and
    // the files alone. The next getInstance of each manager builds a new one, as after a launch.
    static void restartWithoutManagers() {
        // A level won again pays a reward to the player.
        Player::destroyInstance();
        Timer_NS::TimerManager::destoryInstance();
        LevelManager::destoryInstance();
        SaveDocumentManager::destroyInstance();
        SaveManager::destroyInstance();
    }

    // Fetches the instance on each call. A reference kept across restartWithoutManagers would
    // point to a destroyed manager.
    static LevelManager& levels() { return *LevelManager::getInstance(); }
    // The id must be in the data; for an unknown one getLevelByLevelId gives null, which is used
    // here unchecked.
    static int star(int levelId) { return levels().getLevelByLevelId(levelId)->getStar(); }
    static std::vector<int> stars() {
        std::vector<int> ids;
        levels().getSortedLevelIds(ids);
        std::vector<int> out;
        for (int id : ids) {
            out.push_back(star(id));
        }
        return out;
    }
    // Returns the total stars over all levels after the win, not the stars of this one. The event
    // is held in a RefPtr because the total is read from it after it has happened.
    static int win(int levelId, int score) {
        // The levels exist from the launch on; the win reaches them through the economy.
        levels();
        RefPtr<PlayerLevelWinEvent> event = PlayerLevelWinEvent::create(levels(), levelId, score);
        event->happen();
        return event->getTotalStar();
    }

    engine::PoolScope pool;
    testing_support::TempDir dir;
};

TEST_F(LevelProgress, AFreshPlayerHasTheFirstLevelOpenAndEveryOtherLocked) {
    std::vector<int> ids;
    levels().getSortedLevelIds(ids);
    // The table lists 10003 first, so the ascending order comes from the manager and not from the
    // data.
    EXPECT_EQ(ids, (std::vector<int>{10001, 10002, 10003, 10004, 10005, 10006}));
    EXPECT_EQ(stars(), (std::vector<int>{0, -2, -2, -2, -2, -2}));
    EXPECT_EQ(levels().getTotalStar(), 0);
    EXPECT_EQ(levels().getFirstOpenAndUnlockedLevelId(), 10001);
    EXPECT_EQ(levels().getTeachLevelId(), 10001);
    EXPECT_EQ(levels().getLevelByLevelId(10007), nullptr);
    // Every level is a row of the save.
    EXPECT_EQ(SaveManager::getInstance()->getSaveDataTarget("Level", 10006),
              levels().getLevelByLevelId(10006));
}

TEST_F(LevelProgress, AWinRecordsItsStarsAndOpensTheNextLevelOnly) {
    // A score of 250 reaches the thresholds 100 and 200 but not 300: two stars. They are also the
    // total, as nothing else is won.
    EXPECT_EQ(win(10001, 250), 2);
    EXPECT_EQ(stars(), (std::vector<int>{2, 0, -2, -2, -2, -2}));
    EXPECT_EQ(levels().getLevelByLevelId(10001)->getMaxScore(), 250);
    EXPECT_EQ(levels().getFirstOpenAndUnlockedLevelId(), 10002);
    // A weaker win later lowers nothing; a better one raises both.
    win(10001, 120);
    // 120 alone would earn one star and a lower best score; both records keep their higher values.
    EXPECT_EQ(star(10001), 2);
    EXPECT_EQ(levels().getLevelByLevelId(10001)->getMaxScore(), 250);
    win(10001, 900);
    EXPECT_EQ(star(10001), 3);
    EXPECT_EQ(levels().getLevelByLevelId(10001)->getMaxScore(), 900);
    // A win below the first threshold leaves the level open but does not open the next.
    win(10002, 50);
    // 50 earns no star, so 10002 stays at 0 and 10003 stays locked at -2.
    EXPECT_EQ(stars(), (std::vector<int>{3, 0, -2, -2, -2, -2}));
}

TEST_F(LevelProgress, AStarLockedLevelOpensWhenALaterWinBringsTheTotalUp) {
    win(10001, 300);
    win(10002, 300);
    // Total 7 after this win, below the 8 that 10004 asks for: reachable, still locked.
    EXPECT_EQ(win(10003, 100), 7);
    EXPECT_EQ(stars(), (std::vector<int>{3, 3, 1, -1, -2, -2}));
    // The level to play next is 10004 even though stars still lock it, while the level to teach
    // must be truly open, hence the -1 below.
    EXPECT_EQ(levels().getFirstOpenAndUnlockedLevelId(), 10004);
    EXPECT_EQ(levels().getTeachLevelId(), -1);
    // Its predecessor not won, 10005 stays locked through every win.
    EXPECT_EQ(win(10003, 200), 8);
    EXPECT_EQ(stars(), (std::vector<int>{3, 3, 2, 0, -2, -2}));
    EXPECT_EQ(levels().getTeachLevelId(), 10004);
}

TEST_F(LevelProgress, WhenEveryLevelIsWonTheLastOneIsOffered) {
    // The stars are set directly on the levels, without win events, so no reward or unlocking
    // takes part.
    for (int id = 10001; id <= 10006; ++id) {
        levels().getLevelByLevelId(id)->setStar(1);
    }
    EXPECT_EQ(levels().getTotalStar(), 6);
    // With no open level left unwon, the search falls back to the highest id, and there is nothing
    // to teach.
    EXPECT_EQ(levels().getFirstOpenAndUnlockedLevelId(), 10006);
    EXPECT_EQ(levels().getTeachLevelId(), -1);
}

TEST_F(LevelProgress, ProgressSurvivesARestartThroughTheSave) {
    win(10001, 300);
    win(10002, 150);
    // A row of a level the data no longer has is kept, not lost.
    RefPtr<Level> removed = Level::create(19999);
    removed->setStar(2);
    SaveManager::getInstance()->addSaveDataTarget("Level", 19999, removed.get());
    ASSERT_TRUE(SaveManager::getInstance()->saveAllTargets());
    // The test's own reference goes before the restart, so the later check on 19999 can rest on
    // the saved row alone.
    removed = nullptr;
    restartWithoutManagers();

    // The save is read before any level exists again, so that the levels find their rows when the
    // manager builds them.
    ASSERT_TRUE(SaveManager::getInstance()->loadSaveData());
    SaveDocumentManager::initSaveDocument();
    EXPECT_EQ(stars(), (std::vector<int>{3, 1, 0, -2, -2, -2}));
    EXPECT_EQ(levels().getLevelByLevelId(10002)->getMaxScore(), 150);
    // The earlier star count starts out equal to the restored one: 150 points had earned 10002 one
    // star.
    EXPECT_EQ(levels().getLevelByLevelId(10002)->getPrevioursStar(), 1);
    EXPECT_EQ(levels().getLevelByLevelId(19999), nullptr);
    // The manager builds levels from the data and so has no 19999, yet the next save would still
    // write its row. A level that returns to the data can then find its stars again.
    SaveTableRows rows = SaveManager::getInstance()->snapshotAllTargets();
    EXPECT_EQ(rows["Level"][19999]["star"], engine::Variant(2));
    EXPECT_EQ(rows["Level"][10003]["star"], engine::Variant(0));
}

TEST_F(LevelProgress, EveryChangeOfALevelsRecordIsSaved) {
    // Created before the win so that it is there when the record changes. Unlike the test above,
    // this one never calls saveAllTargets.
    SaveDocumentManager::getInstance();
    levels();
    win(10001, 200);
    // The write may still be running in the background. Without the wait, the restart could read
    // the directory before the save is complete.
    SaveManager::getInstance()->waitForBackgroundWork();
    restartWithoutManagers();
    ASSERT_TRUE(SaveManager::getInstance()->loadSaveData());
    EXPECT_EQ(stars(), (std::vector<int>{2, 0, -2, -2, -2, -2}));
}

} // namespace
