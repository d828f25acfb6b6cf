#include "ScenarioFixture.h"

#include "engine/io/FileUtils.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/flow/BattleOverEvent.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleConvertRemainderStepEvent.h"
#include "game/battle/model/BattleFruitConvertionEvent.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/LevelLimit.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/battle/model/LevelTarget.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/Player.h"
#include "game/economy/ReliveEvent.h"
#include "game/tutorial/TutorialTeachGate.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <iterator>

namespace {

struct LevelKind {
    int levelId;
    int targetType;
    int limitType;
    // A time limit is only reached by a bot that takes its time, as a player does.
    float thinkSeconds;
};

const LevelKind kLevelKinds[] = {
    {10001, LevelTarget::kScore, LevelLimit::kMovement, 0.0f},
    {10002, LevelTarget::kRemove, LevelLimit::kMovement, 0.0f},
    {10003, LevelTarget::kKillBug, LevelLimit::kMovement, 0.0f},
    {10004, LevelTarget::kRemoveAll, LevelLimit::kRemoveAll, 0.0f},
    {10005, LevelTarget::kScore, LevelLimit::kTime, 3.0f},
};

// Levels whose battles do not depend on the moment a move is made (a time limit does).
const int kUntimedLevels[] = {10001, 10002, 10003, 10004, 10006};

int replayLevelId(const std::string& path) {
    rapidjson::Document document;
    ReplayManager::parseReplayText(engine::FileUtils::readFile(path).value_or(""), document);
    return document.HasMember("levelId") ? document["levelId"].GetInt() : -1;
}

} // namespace

TEST_F(Scenario, EveryTargetAndLimitKindPlaysToOneResultThatFollowsItsRules) {
    for (const LevelKind& kind : kLevelKinds) {
        for (long seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("level " + std::to_string(kind.levelId) + " seed " + std::to_string(seed));
            std::vector<bool> results;
            int conversions = 0;
            FlowEventWatcher watcher;
            watcher.watch<BattleOverEvent>(
                [&](BattleOverEvent* e) { results.push_back(e->getIsWin()); });
            watcher.watch<BattleConvertRemainderStepEvent>(
                [&](BattleConvertRemainderStepEvent*) { ++conversions; });
            SimBattle::Options options = this->options(kind.levelId, seed);
            options.thinkSeconds = kind.thinkSeconds;
            options.maxFrames = 60000;
            SimBattle sim(options);
            ASSERT_TRUE(sim.start());
            sim.runUntilOver();
            const SimBattle::Result result = sim.result();
            Level& played = level(kind.levelId);
            ASSERT_EQ(results.size(), 1u) << "one result, got " << result.result;
            const bool won = results.front();
            EXPECT_EQ(played.getLevelTarget()->getType(), kind.targetType);
            EXPECT_EQ(played.getLevelLimit()->getType(), kind.limitType);
            EXPECT_EQ(won, played.getLevelTarget()->getIsTargetComplete());
            EXPECT_EQ(ProcessBattle::current()->getState(),
                      won ? ProcessBattle::kWon : ProcessBattle::kLost);
            if (auto* moves = dynamic_cast<LevelLimitMovement*>(played.getLevelLimit())) {
                // A score level plays on to its limit; a loss comes at the limit; the moves a
                // won level leaves become line fruits, each counted as a move.
                EXPECT_EQ(result.movesUsed, moves->getMaxMoves());
            } else if (kind.limitType == LevelLimit::kTime) {
                EXPECT_TRUE(played.getLevelLimit()->getIsOutOfLimit())
                    << "plays until the time is out";
            } else {
                EXPECT_EQ(conversions, 0) << "a clear-the-board level has no harvest";
                EXPECT_TRUE(won || BattleMoveSearch::findMoves(*Battle::getInstance()).empty());
            }
            sim.end();
            EXPECT_EQ(replayLevelId(replayPath()), kind.levelId);
        }
    }
}

// Each battle is recorded, then played back from its file with other random numbers: the
// replay control posts the recorded moves and the recorded draws answer every random choice.
TEST_F(Scenario, RecordedBattlesPlayBackWithTheSameBoardAfterEveryMoveScoreAndResult) {
    // The chains of all these battles: the combo never passes 10 and every turn starts at 1.
    int highestCombo = 0;
    int turnsNotStartingAtOne = 0;
    watcher.watch<BattleScoreChangeEvent>([&](BattleScoreChangeEvent*) {
        highestCombo = std::max(highestCombo, Battle::getInstance()->getCombo());
    });
    watcher.watch<BattleWaitMoveEvent>([&](BattleWaitMoveEvent*) {
        turnsNotStartingAtOne += Battle::getInstance()->getCombo() != 1;
    });
    for (long seed = 1; seed <= 200; ++seed) {
        const int levelId = kUntimedLevels[seed % std::size(kUntimedLevels)];
        SCOPED_TRACE("level " + std::to_string(levelId) + " seed " + std::to_string(seed));
        std::vector<std::string> boards;
        FlowEventWatcher boardWatcher;
        boardWatcher.watch<BattleWaitMoveEvent>([&](BattleWaitMoveEvent*) {
            if (ProcessBattle::current()->getState() == ProcessBattle::kPlaying) {
                boards.push_back(boardText());
            }
        });
        ReplayManager::kMode = ReplayManager::kModeRecord;
        const SimBattle::Result recorded = SimBattle(options(levelId, seed)).play();
        const std::vector<std::string> recordedBoards = std::move(boards);
        boards.clear();
        ASSERT_TRUE(recorded.result == "won" || recorded.result == "lost") << recorded.result;

        SimBattle::Options playBack = options(levelId, seed + 1000);
        playBack.recordFile.clear();
        playBack.replayFile = replayPath();
        SimBattle sim(playBack);
        ASSERT_TRUE(sim.start());
        ASSERT_EQ(Battle::getInstance()->getControl()->getType(), BattleControl::kReplay);
        sim.runUntilOver();
        const SimBattle::Result played = sim.result();
        sim.end();
        EXPECT_EQ(boards, recordedBoards);
        EXPECT_EQ(played.score, recorded.score);
        EXPECT_EQ(played.movesUsed, recorded.movesUsed);
        EXPECT_EQ(played.result, recorded.result);
    }
    EXPECT_LE(highestCombo, 10);
    EXPECT_GE(highestCombo, 4) << "long chains happened";
    EXPECT_EQ(turnsNotStartingAtOne, 0);
}

// Half a file (no level named: played on the level given), a file with its numbers damaged,
// or the recording played on another level: the battle still runs to its result, with the
// bot (the player) taking over where the recording ends or stops fitting.
TEST_F(Scenario, ADamagedTruncatedOrForeignReplayStillPlaysToAResult) {
    SimBattle(options(10001, 7)).play();
    const std::string text = engine::FileUtils::readFile(replayPath()).value_or("");
    ASSERT_FALSE(text.empty());
    std::string damaged = text;
    damaged.replace(damaged.find("\"randoms\":[") + 11, 1, "99999,");
    std::string foreign = text;
    foreign.replace(foreign.find("10001"), 5, "10002");
    for (const std::string& replay : {text.substr(0, text.size() / 2), damaged, foreign}) {
        SCOPED_TRACE(replay.substr(0, 80));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(replay, replayPath()));
        SimBattle::Options playBack = options(10001, 8);
        playBack.recordFile.clear();
        playBack.replayFile = replayPath();
        SimBattle sim(playBack);
        sim.start();
        sim.runUntilOver();
        const SimBattle::Result result = sim.result();
        EXPECT_TRUE(result.result == "won" || result.result == "lost") << result.result;
        auto* moves = dynamic_cast<LevelLimitMovement*>(level(result.levelId).getLevelLimit());
        ASSERT_NE(moves, nullptr);
        EXPECT_EQ(result.movesUsed, moves->getMaxMoves());
        sim.end();
    }
}

// A loss, a bought second chance (five more moves), a second loss; then no gold is left and
// a second chance gives no more play.
TEST_F(Scenario, ASecondChanceAfterALossPlaysFiveMoreMovesOnlyWhenPaidFor) {
    PrototypeDataManager::getInstance()->loadFromJsonString(
        R"({"Commodity":{"columnNames":["keyId","price","drop","description"],)"
        R"("6":[6,"1:40","0","second chance"]}})");
    std::vector<bool> results;
    watcher.watch<BattleOverEvent>([&](BattleOverEvent* e) { results.push_back(e->getIsWin()); });
    SimBattle sim(options(10002, 3));
    ASSERT_TRUE(sim.start());
    sim.runUntilOver();
    ASSERT_EQ(results, std::vector<bool>{false});
    ASSERT_EQ(Battle::getInstance()->getMovesUsed(), 25);

    Player::getInstance()->setMoneyCountByType(Money::kGold, 40);
    ReliveEvent::create(*LevelManager::getInstance(), LevelLimit::kMovement)->happen();
    EXPECT_EQ(Player::getInstance()->getMoneyCountByType(Money::kGold), 0);
    EXPECT_NE(dynamic_cast<ProcessStepWaitForMove*>(ProcessBattle::current()->getCurrentStep()),
              nullptr);
    // The result panel resumes play once the purchase went through.
    BattleStateChangeEvent::create(ProcessBattle::kPlaying)->happen();
    sim.runUntilOver();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 30);

    ReliveEvent::create(*LevelManager::getInstance(), LevelLimit::kMovement)->happen();
    BattleStateChangeEvent::create(ProcessBattle::kPlaying)->happen();
    testing_support::runFor(5.0f);
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), 30);
    EXPECT_EQ(results.size(), 2u);
    sim.end();
}

// A remaining move's conversion lands 0.6 s after it was posted and names grids of its battle:
// when that battle goes first, the conversion never happens, in it or in the next battle.
TEST_F(Scenario, DelayedConversionsOfABattleThatWentNeverHappen) {
    int conversions = 0;
    int scores = 0;
    watcher.watch<BattleFruitConvertionEvent>([&](BattleFruitConvertionEvent*) { ++conversions; });
    watcher.watch<BattleScoreChangeEvent>([&](BattleScoreChangeEvent*) { ++scores; });
    SimBattle first(options(10001, 1));
    ASSERT_TRUE(first.start());
    testing_support::runFrames(30);
    Battle* battle = Battle::getInstance();
    Grid* grid = battle->getGridByKey(battle->getGridKeys().front());
    ASSERT_NE(grid->getFruit(), nullptr);
    BattleConvertRemainderStepEvent::create(grid)->happen();
    ASSERT_EQ(conversions, 0) << "the conversion waits";
    const int scoresBefore = scores;
    first.end();

    SimBattle second(options(10001, 2));
    ASSERT_TRUE(second.start());
    testing_support::runFor(1.0f);
    EXPECT_EQ(conversions, 0);
    EXPECT_EQ(scores, scoresBefore);
    EXPECT_EQ(Battle::getInstance()->getScore(), 0);
    second.end();
}

// A level the data does not have gives no battle, and leaves the one that runs alone.
TEST_F(Scenario, AnUnknownLevelMakesNoBattle) {
    SimBattle running(options(10001, 1));
    ASSERT_TRUE(running.start());
    Battle* battle = Battle::getInstance();
    testing_support::LogCapture log;
    EXPECT_EQ(BattleFlow::createInstance(99999, std::make_unique<TutorialTeachGate>()), nullptr);
    EXPECT_TRUE(log.contains("Battle", "no level 99999"));
    EXPECT_EQ(Battle::getInstance(), battle);
    running.end();
}
