/*
 * Checks how lessons on the map start, hold back buttons, hand out an item and end, using a few
 * rows kept in memory. The fixture loads the rows, gives the lesson manager a recording text
 * board, makes it the gate of the event dispatcher and registers three buttons with it by name. A
 * test then sets stars, fires the event for entering the map, runs frames and reads the running
 * flag, the buttons' answers, the item counts or the board's record. The managers are singletons
 * that carry state from call to call, so the game is reset after each test.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/core/Constant.h"
#include "game/core/EventCenter.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerItemCountChangeEvent.h"
#include "game/tutorial/EnterMainSceneEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachProcess.h"
#include "game/tutorial/TeachTextBoard.h"
#include "support/GameReset.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Three levels; the scoop unlocks on 10002. Level 10001's map lesson waits for the level
// button, then for the start button; 10002's gives a text and ends. Row 9 has an unknown type.
constexpr const char* kData = R"({
 "Level": {"columnNames": ["keyId", "levelType", "unlockStar", "starScore", "targetType",
   "targetList", "levelLimit", "refreshList"],
   "10001": [10001, 0, 0, "100,200,300", 1, "100", "1:20", "1100,1101,1102"],
   "10002": [10002, 0, 0, "100,200,300", 1, "100", "1:20", "1100,1101,1102"],
   "10003": [10003, 0, 0, "100,200,300", 1, "100", "1:20", "1100,1101,1102"]},
 "Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
   "10001": [10001, "1:50", 10003, "p"], "10002": [10002, "1:30", 10002, "s"],
   "10003": [10003, "1:40", 10004, "h"]},
 "TutorialList": {"columnNames": ["keyId", "tutorialList"],
   "100011": [100011, "1,9,2,3"], "100021": [100021, "4,5"]},
 "Tutorial": {"columnNames": ["keyId", "type", "param"],
   "1": [1, 5, "{\"name\": \"levelselect_position_levelbutton1\"}"],
   "2": [2, 5, "{\"name\": \"main_start\"}"],
   "3": [3, 6, ""],
   "4": [4, 1, "{\"text\": \"Scoop!\", \"position\": \"0.5,0.25\"}"],
   "5": [5, 2, ""],
   "9": [9, 77, ""]}
})";

// Writes down what the lesson asks of the text board, in order, so a test can compare both the
// shown text and the closing.
class Board : public TeachTextBoard {
public:
    void showTextBoard(const std::string& text, const engine::Vec2& at) override {
        // std::to_string prints six decimals, so 0.5 and 0.25 give "Scoop!@0.500000,0.250000".
        shown.push_back(text + "@" + std::to_string(at.x) + "," + std::to_string(at.y));
    }
    void closeTextBoard() override { shown.push_back("closed"); }
    std::vector<std::string> shown;
};

class TeachLessonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(dir.path() + "/");
        // The rows go in first, because the items and levels set up next are described by them.
        PrototypeDataManager::getInstance()->loadFromJsonString(kData);
        Player::getInstance()->initItems();
        LevelManager::getInstance();
        levelButton = engine::Button::create();
        startButton = engine::Button::create();
        otherButton = engine::Button::create();
        TeachManager* manager = TeachManager::getInstance();
        // The manager gets the address of a fixture member. Members outlive TearDown, so the board
        // is still there while the game is reset.
        manager->init({&board, nullptr});
        engine::EventDispatcher::getInstance()->setTeachGate(manager);
        manager->addTeachWidget(levelButton.get(), "levelselect_position_levelbutton1");
        manager->addTeachWidget(startButton.get(), "main_start");
        manager->addTeachWidget(otherButton.get(), "tools_node_scoop");
    }
    void TearDown() override { testing_support::resetGame(); }
    // Fires the entry event and runs one frame; after that a lesson for the first open level is
    // running and waits at its first button.
    static void enterMap() {
        EnterMainSceneEvent::create()->happen();
        testing_support::runFrames(1);
    }
    // Writes the star count straight into the level. With 0 it makes a level unwon again.
    static void win(int levelId, int star) {
        LevelManager::getInstance()->getLevelByLevelId(levelId)->setStar(star);
    }
    static int scoops() {
        return Player::getInstance()->getItemByItemType(Item::kScoop)->getCount();
    }
    static bool running() { return TeachManager::getInstance()->getIsTeachProcessRunning(); }

    testing_support::TempDir dir;
    // Members are destroyed in reverse order: the held buttons go first, then the board, the pool
    // and last the temporary directory.
    engine::PoolScope pool;
    Board board;
    engine::RefPtr<engine::Button> levelButton, startButton, otherButton;
};

TEST_F(TeachLessonTest, TheLessonIsBuiltFromItsRowsLeavingOutUnknownStepTypes) {
    engine::RefPtr<TeachProcess> lesson = TeachProcess::create(100011);
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->getProcessName(), "100011");
    // The list "1,9,2,3" names four steps; row 9 has type 77 and is left out, so three remain.
    EXPECT_EQ(lesson->getStepCount(), 3u);
    // No lesson row has the key 100031, and create answers null instead of an empty lesson.
    EXPECT_EQ(TeachProcess::create(100031), nullptr);
}

TEST_F(TeachLessonTest, WithoutALessonRowTheMapStartsNothingAndEveryButtonWorks) {
    win(10001, 3);
    win(10002, 3); // The first open level is now 10003, which has no lesson.
    enterMap();
    EXPECT_FALSE(running());
    auto blank = engine::Button::create();
    // levelButton is asked twice: without a lesson a yes is not used up, unlike in the next test.
    for (engine::Button* button : {levelButton.get(), startButton.get(), otherButton.get(),
                                   blank.get(), levelButton.get()}) {
        EXPECT_TRUE(button->getTeachEnable());
    }
}

TEST_F(TeachLessonTest, DuringALessonOnlyTheAwaitedButtonPassesAndOnlyOnce) {
    // No stars are set, so 10001 is the first open level and its lesson 100011 starts.
    enterMap();
    ASSERT_TRUE(running());
    auto blank = engine::Button::create(); // Not registered: never passes during a lesson.
    EXPECT_FALSE(blank->getTeachEnable());
    EXPECT_FALSE(startButton->getTeachEnable());
    EXPECT_FALSE(otherButton->getTeachEnable());
    EXPECT_TRUE(levelButton->getTeachEnable());
    // Asking is not a plain read: the yes above completed the step, so the same question now gets
    // a no.
    EXPECT_FALSE(levelButton->getTeachEnable());
    testing_support::runFrames(1); // The next step waits for the start button.
    EXPECT_FALSE(levelButton->getTeachEnable());
    EXPECT_TRUE(startButton->getTeachEnable());
    // The start button's yes ended the second waiting step; these frames carry the lesson through
    // its last row to its end.
    testing_support::runFrames(3);
    EXPECT_FALSE(running());
    EXPECT_TRUE(blank->getTeachEnable());
    EXPECT_TRUE(otherButton->getTeachEnable());
}

TEST_F(TeachLessonTest, AWonLevelsMapLessonDoesNotStartAgainAnUnwonOnesDoes) {
    struct Case {
        int star;
        bool starts;
    };
    for (Case c : {Case{0, true}, Case{1, false}, Case{3, false}}) {
        win(10001, c.star);
        // 10002 is won as well, otherwise its own lesson 100021 would start in the cases where
        // 10001 is won.
        win(10002, 1);
        enterMap();
        EXPECT_EQ(running(), c.starts) << "star " << c.star;
        if (running()) {
            EXPECT_EQ(TeachManager::getInstance()->getCurrentTeachProcess()->getKey(), 100011);
            // Called for its effect, the answer is not needed: both buttons are passed so the
            // lesson ends before the next case begins.
            levelButton->getTeachEnable();
            testing_support::runFrames(1);
            startButton->getTeachEnable();
            testing_support::runFrames(3);
        }
        ASSERT_FALSE(running());
    }
}

TEST_F(TeachLessonTest, TheLessonItemIsGivenOnlyWhenThePlayerHoldsNone) {
    struct Case {
        int held;
        int after;
    };
    for (Case c : {Case{0, 1}, Case{2, 2}}) {
        // The event takes a difference, not a total. In the second case the player holds 1 from
        // the first, so 2 - 1 adds one.
        PlayerItemCountChangeEvent::create(Item::kScoop, c.held - scoops())->happen();
        win(10001, 3);
        enterMap(); // 10002's lesson: the scoop unlocks there.
        EXPECT_EQ(scoops(), c.after) << "held " << c.held;
        // This lesson only shows and closes a text and waits for no button, so a few frames finish
        // it.
        testing_support::runFrames(3);
        EXPECT_FALSE(running());
    }
    // Its text board came and went.
    EXPECT_EQ(board.shown.front(), "Scoop!@0.500000,0.250000");
    EXPECT_EQ(board.shown.back(), "closed");
}

TEST_F(TeachLessonTest, ALevelWithoutItsItemGivesNothing) {
    // The item rows name 10002, 10003 and 10004 as unlock levels and none names 10001, so the
    // lesson that starts there must leave both counts alone.
    int pineapples = Player::getInstance()->getItemByItemType(Item::kPineapple)->getCount();
    int held = scoops();
    enterMap(); // 10001: no item unlocks there.
    EXPECT_EQ(scoops(), held);
    EXPECT_EQ(Player::getInstance()->getItemByItemType(Item::kPineapple)->getCount(), pineapples);
}

} // namespace
