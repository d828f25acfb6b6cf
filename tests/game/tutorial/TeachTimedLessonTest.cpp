// The lesson of a level that runs against the clock, on the fixture's 60-second level: the
// lesson holds the game as play begins, so the clock must not run while the player reads, and
// nothing of the lesson may stay once it is over or the battle is decided.
#include "../battle/levels/LevelFixture.h"

#include "engine/scene/EventDispatcher.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattlePauseEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/LevelLimitTime.h"
#include "game/data/PrototypeDataManager.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachTextBoard.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The shipped timed lesson's shape: hold the game, show a text, wait for a touch, close the
// text, let the game go on.
constexpr const char* kLesson = R"({
 "TutorialList": {"columnNames": ["keyId", "tutorialList"], "100052": [100052, "1,2,3,4,5"]},
 "Tutorial": {"columnNames": ["keyId", "type", "param"],
   "1": [1, 14, ""],
   "2": [2, 1, "{\"text\": \"Against the clock\", \"position\": \"0.5,0.5\"}"],
   "3": [3, 3, ""],
   "4": [4, 2, ""],
   "5": [5, 15, ""]}
})";

constexpr int kTimeLevel = 10005;

class Board : public TeachTextBoard {
public:
    void showTextBoard(const std::string& text, const engine::Vec2&) override {
        open = true;
        shown.push_back(text);
    }
    void closeTextBoard() override { open = false; }
    bool open = false;
    std::vector<std::string> shown;
};

class TeachTimedLessonTest : public LevelBattleTest {
protected:
    TeachTimedLessonTest() {
        PrototypeDataManager::getInstance()->loadFromJsonString(kLesson);
        TeachManager::getInstance()->init({&board, nullptr});
    }

    // The level as a player meets it: open, not won; play begins.
    LevelLimitTime& play() {
        LevelManager::getInstance()->getLevelByLevelId(kTimeLevel)->setStar(Level::kStarOpen);
        Level& started = startLevel(kTimeLevel);
        auto* clock = dynamic_cast<LevelLimitTime*>(started.getLevelLimit());
        EXPECT_NE(clock, nullptr);
        BattleStateChangeEvent::create(Battle::kPlaying)->happen();
        testing_support::runFrames(2);
        return *clock;
    }
    static float elapsed(LevelLimitTime& clock) { return clock.getTimer()->elapsedTime; }
    static bool lessonRuns() { return TeachManager::isLessonRunning(); }
    static void tapAnywhere() {
        auto* touches = engine::EventDispatcher::getInstance();
        touches->dispatchTouch(engine::TouchPhase::Began, 0, {360, 640});
        touches->dispatchTouch(engine::TouchPhase::Ended, 0, {360, 640});
        testing_support::runFrames(3);
    }

    Board board;
};

TEST_F(TeachTimedLessonTest, TheClockStandsWhileTheLessonWaitsAndRunsOnceItIsOver) {
    LevelLimitTime& clock = play();
    ASSERT_TRUE(lessonRuns());
    EXPECT_EQ(board.shown, (std::vector<std::string>{"Against the clock"}));
    testing_support::runFor(20.0f);
    EXPECT_FLOAT_EQ(elapsed(clock), 0.0f);
    EXPECT_TRUE(board.open);

    tapAnywhere();
    EXPECT_FALSE(lessonRuns());
    EXPECT_FALSE(board.open);
    testing_support::runFor(5.0f);
    EXPECT_NEAR(elapsed(clock), 5.0f, 0.2f);
}

// Ended before its last step (a level opened to be played freely, the map entered), the
// lesson closes its text and lets the clock go.
TEST_F(TeachTimedLessonTest, ALessonEndedWhileItHoldsTheGameLetsTheClockRun) {
    LevelLimitTime& clock = play();
    ASSERT_TRUE(lessonRuns());
    TeachManager::getInstance()->endTeachProcess();
    EXPECT_FALSE(lessonRuns());
    EXPECT_FALSE(board.open);
    testing_support::runFor(3.0f);
    EXPECT_NEAR(elapsed(clock), 3.0f, 0.2f);
}

// A decided battle has nothing left to teach: the lesson does not wait over its result.
TEST_F(TeachTimedLessonTest, TheLessonGoesWhenTheBattleIsDecided) {
    play();
    ASSERT_TRUE(lessonRuns());
    BattleStateChangeEvent::create(Battle::kLost)->happen();
    EXPECT_FALSE(lessonRuns());
    EXPECT_FALSE(board.open);
    EXPECT_FALSE(TeachManager::getInstance()->getIsHoldingBattle());
}

} // namespace
