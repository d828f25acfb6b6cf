/*
 * Drives the loop of map, battle and result by posting the events that buttons and panels would
 * send, then checks which scene runs, how many are stacked and whether a Battle exists. The
 * process is started directly from its definition file, without the launch before it. Each posted
 * event is followed by a few frames, so the steps have reacted before the checks read the state.
 * The screens trace and the battle counter add up over a whole test, so later checks compare
 * against earlier values.
 */
#include "FlowFixture.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/battle/flow/BattleEnterBattleEvent.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/LevelMap.h"
#include "game/core/EventCenter.h"
#include "game/core/ProcessController.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/Item.h"
#include "game/economy/Money.h"
#include "game/economy/Player.h"
#include "game/flow/EnterFightEvent.h"
#include "game/flow/FightProcessOverEvent.h"
#include "game/flow/GoMainEvent.h"
#include "game/flow/GoMainEventAndNext.h"
#include "game/flow/LaunchGameProcess.h"
#include "game/tutorial/EnterMainSceneEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachProcess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using namespace flow_testing;

// The loop of map, battle and result, from the process definition file, over the shipped data.
class GameProcessTest : public FlowFixture {
protected:
    // The prototype data is loaded here because no launch runs in these tests. The observer is
    // registered before the process starts, so battlesEntered counts from the first battle on.
    // Set-up ends with the map running, the point from which the tests start.
    void SetUp() override {
        FlowFixture::SetUp();
        PrototypeDataManager::getInstance()->initDataMap("data/Prototype.data");
        Event_NS::EventCenter::getInstance()->addObserver<BattleEnterBattleEvent>(
            &watch, [this](BattleEnterBattleEvent*) { ++battlesEntered; });
        game = Process_NS::Process::createProcessByPlistFile(LaunchGameProcess::kGameProcess,
                                                             LaunchGameProcess::kProcessFile);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->getStepCount(), 4u);
        Process_NS::ProcessController::getInstance()->runProcess(game.get());
        settle();
        ASSERT_EQ(runningScene(), "map");
    }
    void TearDown() override {
        Event_NS::EventCenter::getInstance()->removeAllObserver(&watch);
        FlowFixture::TearDown();
    }
    void settle() { testing_support::runFrames(4); }
    // Event and frames belong together: the expectations after a post read the scene and the
    // battle at once, without waiting for a condition.
    void post(engine::RefPtr<Event_NS::Event> event) {
        event->happen();
        settle();
    }
    void enterBattle(int levelId) {
        post(EnterFightEvent::create(levelId));
        ASSERT_EQ(runningScene(), "battle");
    }
    // Counts exact entries since set-up. The first map entry is already in the trace when a test
    // body begins, which is why "healthyAndGold" starts at 1 and not 0.
    long count(const std::string& call) const {
        return std::count(screens.calls.begin(), screens.calls.end(), call);
    }

    struct Watch : Event_NS::EventObserver {
    } watch;
    int battlesEntered = 0;
    engine::RefPtr<Process_NS::Process> game;
};

// Leaving the battle takes "healthyAndGold" from 1 to 2 while "map" stays at 1. The double records
// every request for the map scene, so the unchanged count shows that the flow did not ask for it a
// second time.
TEST_F(GameProcessTest, TheMapShowsWhatTheLastWinGrantedOnEveryEntry) {
    EXPECT_EQ(count("healthyAndGold"), 1);
    enterBattle(10001);
    post(GoMainEvent::create());
    EXPECT_EQ(count("healthyAndGold"), 2);
    EXPECT_EQ(count("map"), 1); // Uncovered, not built again.
}

// The same GoMainEvent has two outcomes, depending on whether the fight is over. During play it
// brings back the map and the Battle object stays; after FightProcessOverEvent it brings back the
// map and the object is gone. The second half also shows that a new level can be entered while the
// earlier battle is still kept.
TEST_F(GameProcessTest, LeavingDuringPlayKeepsTheBattleLeavingFromTheResultDestroysIt) {
    enterBattle(10001);
    // The map stays beneath the battle scene, so two scenes are stacked during a fight and one
    // after leaving.
    EXPECT_EQ(engine::SceneManager::getInstance()->getSceneCount(), 2u);
    ASSERT_NE(Battle::getInstance(), nullptr);
    post(GoMainEvent::create());
    EXPECT_EQ(runningScene(), "map");
    EXPECT_EQ(engine::SceneManager::getInstance()->getSceneCount(), 1u);
    EXPECT_NE(Battle::getInstance(), nullptr);

    enterBattle(10002);
    post(FightProcessOverEvent::create(false));
    EXPECT_EQ(screens.calls.back(), "failed");
    // Showing the result does not end the battle's life; the object goes only when the player
    // leaves.
    EXPECT_NE(Battle::getInstance(), nullptr);
    post(GoMainEvent::create());
    EXPECT_EQ(runningScene(), "map");
    EXPECT_EQ(Battle::getInstance(), nullptr);
}

TEST_F(GameProcessTest, AgainOnTheResultStartsANewBattleWithoutTheMap) {
    enterBattle(10001);
    post(FightProcessOverEvent::create(true));
    EXPECT_EQ(screens.calls.back(), "success");
    // Taken after the win and before the new fight, so an unchanged count proves that the map was
    // not entered in between.
    long mapVisits = count("healthyAndGold");
    post(EnterFightEvent::create(10001));
    EXPECT_EQ(runningScene(), "battle");
    EXPECT_EQ(battlesEntered, 2);
    EXPECT_EQ(count("healthyAndGold"), mapVisits);
    ASSERT_NE(Battle::getInstance(), nullptr);
    EXPECT_EQ(Battle::getInstance()->getLevel()->getLevelId(), 10001);
    // Two scenes, not three: the new battle took the old one's place above the map.
    EXPECT_EQ(engine::SceneManager::getInstance()->getSceneCount(), 2u);
}

// No FightProcessOverEvent is posted here, so the running fight itself is replaced. The level id
// shows that the Battle belongs to 10002, and the scene count shows that the old scene did not
// stay in the stack.
TEST_F(GameProcessTest, AnotherLevelFromInsideABattleReplacesIt) {
    enterBattle(10001);
    post(EnterFightEvent::create(10002));
    EXPECT_EQ(battlesEntered, 2);
    ASSERT_NE(Battle::getInstance(), nullptr);
    EXPECT_EQ(Battle::getInstance()->getLevel()->getLevelId(), 10002);
    EXPECT_EQ(engine::SceneManager::getInstance()->getSceneCount(), 2u);
}

TEST_F(GameProcessTest, GoMainAndNextMovesTheMapOnOnlyWhenAsked) {
    struct Case {
        bool next;
        long nextCalls;
    };
    // Both cases share one trace, so their order matters: false runs first and leaves "nextLevel"
    // at 0, then true raises it to 1. Turned round, the false case would find the 1 left by the
    // other.
    for (Case c : {Case{false, 0}, Case{true, 1}}) {
        enterBattle(10001);
        post(FightProcessOverEvent::create(true));
        post(GoMainEventAndNext::create(c.next));
        EXPECT_EQ(runningScene(), "map");
        EXPECT_EQ(Battle::getInstance(), nullptr);
        EXPECT_EQ(count("nextLevel"), c.nextCalls) << "next " << c.next;
    }
}

// A battle lesson's key is the level id times ten plus two, so level 10001 gives 100012. The test
// enters that level twice without a win and gets the lesson both times, then gives the level stars
// and gets 0, meaning that no lesson runs.
TEST_F(GameProcessTest, AWonLevelsBattleLessonDoesNotStartAgainALostOnesDoes) {
    TeachManager* teach = TeachManager::getInstance();
    auto lessonOnEntry = [&](int levelId) {
        post(EnterFightEvent::create(levelId));
        // What the level's opening prompt does when it closes.
        BattleStateChangeEvent::create(Battle::kPlaying)->happen();
        EXPECT_EQ(BattleFlow::getBattleState(Battle::getInstance()), Battle::kPlaying);
        TeachProcess* lesson = teach->getCurrentTeachProcess();
        return lesson ? lesson->getKey() : 0;
    };
    EXPECT_EQ(lessonOnEntry(10001), 100012);
    post(FightProcessOverEvent::create(false));
    EXPECT_EQ(lessonOnEntry(10001), 100012); // Again after a loss.
    post(FightProcessOverEvent::create(true));
    // The win event moves the flow to the result; the stars on the level are set by hand, before
    // the map is entered and the level is asked for again.
    LevelManager::getInstance()->getLevelByLevelId(10001)->setStar(2);
    post(GoMainEventAndNext::create(true));
    // The map lets this happen when it appears: the unfinished battle lesson goes with its
    // battle, and 10002 has no map lesson.
    EnterMainSceneEvent::create()->happen();
    EXPECT_FALSE(teach->getIsTeachProcessRunning());
    EXPECT_EQ(lessonOnEntry(10001), 0);
    // A new button that no lesson knows is enabled, so nothing is left over that would block
    // input.
    EXPECT_TRUE(teach->getTeachEnable(*engine::Button::create()));
}

// Each road is walked with the good maps, then one request is made against the damaged folder. A
// refusal must end on the map with a single scene, no Battle, an unchanged stock and one more
// notice, even when a battle was running before. A normal fight afterwards shows that the process
// still takes events.
TEST_F(GameProcessTest, ALevelThatCannotGiveABoardIsRefusedOnEveryRoadIntoABattle) {
    // 10001's map is cut short, 10002's is not there, 10999 is in no list.
    const std::string folder = dir.path() + "/damaged-maps/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "10001.tmx", std::ios::binary) << "<map width=\"9\" height=";
    const std::string damaged = "notice: This level cannot be played: its map is damaged.";
    const std::string missing = "notice: This level cannot be played: it is missing from the game.";
    // Makes sure that the third id really is unknown, since its road would otherwise test
    // something else.
    ASSERT_EQ(LevelManager::getInstance()->getLevelByLevelId(10999), nullptr);

    struct Road {
        const char* what;
        std::function<void()> reach; // With the good maps, up to where the level is asked for.
        int levelId;
        const std::string& notice;
    };
    // The returned function runs later, inside the loop, when the parameters of this lambda are
    // gone; levelId and win are therefore captured by value.
    auto result = [this](int levelId, bool win) {
        return [this, levelId, win] {
            enterBattle(levelId);
            post(FightProcessOverEvent::create(win)); // Again, or a gift box closing.
        };
    };
    const std::vector<Road> roads = {
        {"map, damaged", [] {}, 10001, damaged},
        {"map, missing map", [] {}, 10002, missing},
        {"map, unknown level", [] {}, 10999, missing},
        {"again after a win", result(10001, true), 10001, damaged},
        {"again after a loss", result(10002, false), 10002, missing},
        {"restart from the pause", [this] { enterBattle(10001); }, 10001, damaged},
    };
    Player* player = Player::getInstance();
    // Energy, gold and the item counts are what a refused entry must not touch. An item the player
    // does not have is listed as -1, so it differs from one with a count of 0.
    auto stock = [player] {
        std::vector<int> counts = {player->getEnergy(), player->getMoneyCountByType(Money::kGold)};
        for (Item::ItemType type : {Item::kPineapple, Item::kScoop, Item::kFreeHand}) {
            Item* item = player->getItemByItemType(type);
            counts.push_back(item ? item->getCount() : -1);
        }
        return counts;
    };
    for (const Road& road : roads) {
        road.reach();
        // The snapshots come after reach(), because some roads enter a battle of their own and so
        // change battlesEntered and perhaps the stock.
        const std::vector<int> before = stock();
        const int entered = battlesEntered;
        // Several roads share a notice text, so only the growth is checked. The damaged notice
        // stands at 0, 1 and 2 before its three roads.
        const long notices = count(road.notice);
        // The folder is switched for this one event only; reach() and the fight after the checks
        // need the good maps.
        LevelMap::setMapFolder(folder);
        post(EnterFightEvent::create(road.levelId));
        LevelMap::setMapFolder("map/");
        EXPECT_EQ(runningScene(), "map") << road.what;
        EXPECT_EQ(engine::SceneManager::getInstance()->getSceneCount(), 1u) << road.what;
        EXPECT_EQ(stock(), before) << road.what;
        EXPECT_EQ(battlesEntered, entered) << road.what;
        EXPECT_EQ(Battle::getInstance(), nullptr) << road.what;
        EXPECT_EQ(count(road.notice), notices + 1) << road.what;

        // The map still answers: a level that can be played starts as before.
        enterBattle(10001);
        EXPECT_EQ(battlesEntered, entered + 1) << road.what;
        // Leaving from a result destroys the battle, so the next road starts on the map with no
        // Battle left over.
        post(FightProcessOverEvent::create(false));
        post(GoMainEvent::create());
        ASSERT_EQ(runningScene(), "map") << road.what;
    }
}
