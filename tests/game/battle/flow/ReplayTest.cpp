/*
 * Records short battles to the replay file, plays the file back in a new battle and expects the
 * same boards, score and text; further tests give the reader files that are damaged or do not fit.
 * A round trip runs playRecorded, endBattle and then playBack, with the static
 * ReplayManager::kMode set before each battle starts. Recording and play-back get different seeds,
 * so equal boards show that the recorded draws were used. The watcher set up by the fixture fills
 * playedBoards while playingBack is true.
 */
#include "BattleProcessFixture.h"

#include "engine/io/FileUtils.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleUseExchangeEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/core/Random.h"
#include "support/TestSupport.h"

#include <rapidjson/document.h>

#include <map>

namespace {

// Fruits the map did not place: the opening shuffle draws its tie-breaks at random.
const Picture kOpenBoard = {
    "0 1 2 3 4", "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2", "4 0 1 2 3",
};

// A file that cannot be read gives empty text, so a missing recording shows up as a failed parse
// or comparison.
std::string replayText() {
    return engine::FileUtils::readFile(ReplayManager::getReplayFilePath()).value_or("");
}

} // namespace

// Play-back runs through the battle's own replay control; the board is noted at every wait in
// play, before the control posts the next record.
class ReplayTest : public BattleProcessTest {
protected:
    ReplayTest() {
        engine::FileUtils::getInstance()->setWritablePath(_dir.path() + "/");
        ReplayManager::setExternalCopyFolder(_dir.path() + "/external");
        _boards.watch<BattleWaitMoveEvent>([this](BattleWaitMoveEvent*) {
            // Waits outside kPlaying are left out, so the list begins like the one from
            // playRecorded: with the board after the first move, not the opening board.
            if (playingBack && process()->getState() == ProcessBattle::kPlaying) {
                playedBoards.push_back(board().cells());
            }
        });
    }
    ~ReplayTest() override {
        // Both settings outlast the fixture object, and the folder set in the constructor lies
        // inside _dir, so they are put back for the next test.
        ReplayManager::setExternalCopyFolder("");
        setRandomSource(nullptr);
    }

    // Plays `moves` moves with the first move the search finds; the board after each.
    std::vector<std::string> playRecorded(int moves) {
        std::vector<std::string> boards;
        startBattle(kOpenBoard);
        EXPECT_TRUE(runUntilWaiting());
        play();
        // Stops early when no move is found, so the list may be shorter than `moves`; tests that
        // need the full number check it.
        for (int i = 0; i < moves && swapAnyMove(); ++i) {
            EXPECT_TRUE(runUntilWaiting(3000));
            boards.push_back(board().cells());
        }
        // The battle is left standing so that the caller can still read its score; endBattle comes
        // after that.
        return boards;
    }

    // The board at every wait of the play-back, before the next record is posted.
    std::vector<std::string> playBack(int moves) {
        playedBoards.clear();
        playingBack = true;
        // The opening picture must be the one playRecorded used, or the recorded moves would meet
        // other cells.
        startBattle(kOpenBoard);
        EXPECT_TRUE(runUntilWaiting());
        play();
        // One frame at a time, to stop as soon as enough boards are noted. The limit of 3000
        // frames turns a stalled play-back into a failed comparison instead of an endless loop.
        for (int i = 0; i < 3000 && static_cast<int>(playedBoards.size()) < moves; ++i) {
            testing_support::runFrames(1);
        }
        return playedBoards;
    }

    // Callers read the replay file or start the next battle only after the extra frame has run.
    void endBattle() {
        Battle::destoryInstance();
        testing_support::runFrames(1);
    }

    bool playingBack = false;
    std::vector<std::string> playedBoards;
    testing_support::TempDir _dir;
    FlowEventWatcher _boards;
};

TEST_F(ReplayTest, RecordingHoldsEveryControlEveryDrawAndTheLevelOnce) {
    ReplayManager::kMode = ReplayManager::kModeRecord;
    seedRandom(7);
    playRecorded(3);
    endBattle();
    rapidjson::Document document;
    document.Parse(replayText().c_str());
    // Must stop the test here: looking up a member of something that is not an object is an
    // assertion failure in rapidjson.
    ASSERT_TRUE(document.IsObject()) << replayText();
    ASSERT_TRUE(document["controls"].IsArray());
    ASSERT_EQ(document["controls"].Size(), 3u);
    for (const auto& control : document["controls"].GetArray()) {
        EXPECT_EQ(control["controlType"].GetInt(), 0);
        // True only for numbers written as doubles, such as 1.0; a plain 1 would parse as an
        // integer and fail.
        EXPECT_TRUE(control["moveGrid1x"].IsDouble());
        EXPECT_TRUE(control["moveGrid2y"].IsDouble());
    }
    EXPECT_GT(document["randoms"].Size(), 0u) << "the opening shuffle draws its tie-breaks";
    int levelIds = 0;
    // Walks all members because a lookup by name finds only the first, and rapidjson keeps
    // duplicates. Each comparison adds 0 or 1.
    for (const auto& member : document.GetObject()) {
        levelIds += std::string(member.name.GetString()) == "levelId";
    }
    EXPECT_EQ(levelIds, 1);
    EXPECT_EQ(replayText().find(' '), std::string::npos) << "written without white space";
}

// A data folder that takes no file (read-only, full, or not a folder: here a plain file) fails
// every write of the recording; the log says so once for the battle, not at every move.
TEST_F(ReplayTest, AFolderThatTakesNoFileIsReportedOncePerBattle) {
    const std::string notAFolder = _dir.file("plain-file");
    // Written while the writable path is still the temporary folder; only afterwards does this
    // file's path become the "folder".
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("x", notAFolder));
    engine::FileUtils::getInstance()->setWritablePath(notAFolder + "/");
    ReplayManager::kMode = ReplayManager::kModeRecord;
    seedRandom(7);
    testing_support::LogCapture log;
    // The battle itself must not suffer from the failed writes: three moves still give three
    // boards.
    EXPECT_EQ(playRecorded(3).size(), 3u);
    endBattle();
    // One line of the replay's, and at most one of the folder's (said once a program).
    std::map<std::string, int> lines;
    for (const auto& line : log.lines()) {
        // Counts by tag only the lines that name the bad folder; a tag whose lines never name it
        // stays at 0.
        lines[line.tag] += line.message.find(notAFolder) != std::string::npos;
    }
    EXPECT_EQ(lines["Replay"], 1) << log.joined();
    EXPECT_LE(lines["file"], 1) << log.joined();
    EXPECT_TRUE(log.contains("Replay", "the replay is not recorded for this battle"))
        << log.joined();
}

TEST_F(ReplayTest, FileIsWrittenAtMostOncePerFrameAndHoldsTheBattleSoFar) {
    ReplayManager::kMode = ReplayManager::kModeRecord;
    seedRandom(3);
    startBattle(kOpenBoard);
    int frames = 0;
    // Each pass is one frame, so `frames` is also the most writes allowed so far; the limit of 100
    // ends the loop if the battle never waits.
    while (waits == 0 && frames < 100) {
        testing_support::runFrames(1);
        ++frames;
    }
    // One more frame lets the last change reach the file before it is compared with the text in
    // memory, hence the bound of frames + 1.
    testing_support::runFrames(1);
    ReplayManager* manager = ReplayManager::getInstance();
    EXPECT_LE(manager->getWriteCount(), frames + 1);
    EXPECT_EQ(replayText(), manager->getJsonText());
}

TEST_F(ReplayTest, PlayBackReproducesEveryBoardScoreAndTheCopyOffTheDevice) {
    ReplayManager::kMode = ReplayManager::kModeRecord;
    seedRandom(11);
    const std::vector<std::string> recorded = playRecorded(4);
    // Read before endBattle, which destroys the instance that holds the score.
    const int score = Battle::getInstance()->getScore();
    endBattle();
    const std::string text = replayText();

    ReplayManager::kMode = ReplayManager::kModePlayBack;
    // A seed unlike the recording's 11: if play-back drew fresh numbers, the boards would be
    // expected to differ.
    seedRandom(999);
    EXPECT_EQ(playBack(4), recorded);
    EXPECT_EQ(Battle::getInstance()->getScore(), score);
    EXPECT_EQ(Battle::getInstance()->getControl()->getType(), BattleControl::kExchange)
        << "the records ran out: the player takes over";
    EXPECT_EQ(engine::FileUtils::readFile(ReplayManager::getExternalCopyPath()).value_or(""), text);
}

TEST_F(ReplayTest, DeterministicOverManySeeds) {
    for (int seed = 1; seed <= 200; ++seed) {
        ReplayManager::kMode = ReplayManager::kModeRecord;
        seedRandom(seed);
        const std::vector<std::string> recorded = playRecorded(2);
        const int score = Battle::getInstance()->getScore();
        endBattle();
        waits = 0;
        ReplayManager::kMode = ReplayManager::kModePlayBack;
        // Play-back seeds run from 100001 to 100200 and so never meet a recording seed from 1 to
        // 200.
        seedRandom(seed + 100000);
        EXPECT_EQ(playBack(2), recorded) << "seed " << seed;
        EXPECT_EQ(Battle::getInstance()->getScore(), score) << "seed " << seed;
        // Switched off so that the next recording adds nothing to playedBoards; the wait count is
        // also cleared between battles.
        playingBack = false;
        endBattle();
        waits = 0;
    }
}

TEST_F(ReplayTest, NumberOutsideItsDrawEndsThePlayBackWithFreshDraws) {
    ReplayManager::kMode = ReplayManager::kModePlayBack;
    // Draws are used in order: 1 fits getRandom(2), but 7 lies outside 0 to 1, so the second call
    // must give a fresh number and turn the mode off. The file has to be in place before
    // getInstance.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        R"({"controls":[],"randoms":[1,7,0],"levelId":10001})",
        ReplayManager::getReplayFilePath()));
    testing_support::LogCapture log;
    ReplayManager* manager = ReplayManager::getInstance();
    EXPECT_EQ(getRandom(2), 1);
    const int fresh = getRandom(2);
    EXPECT_TRUE(fresh == 0 || fresh == 1);
    EXPECT_EQ(ReplayManager::kMode, ReplayManager::kModeOff);
    EXPECT_TRUE(log.contains("Replay", "outside the draw"));
    engine::VariantMap record;
    EXPECT_FALSE(manager->getNextControlRecord(record)) << "the player takes over";
    // No battle was started here, so the test itself destroys the manager it asked for.
    ReplayManager::destroyInstance();
}

TEST_F(ReplayTest, DamagedTruncatedOrForeignFilesGiveAnEmptyOrShortenedReplay) {
    struct Case {
        const char* text;
        int levelId;
        int randoms;
        int controls;
    };
    // In the fourth case the text levelId is dropped, the draws stop at "three" and keep 1 and 2,
    // and the control 7 is skipped while the object after it stays. In the last, a repeated
    // levelId still reads as 10002. A levelId of -1 means that none was kept.
    const Case cases[] = {
        {"", -1, 0, 0},
        {R"({"controls":[{"controlType":0,"moveGrid1x":1.0)", -1, 0, 0},
        {"[1,2,3]", -1, 0, 0},
        {R"({"levelId":"x","randoms":[1,2,"three",4],"controls":[7,{"controlType":1}]})", -1, 2, 1},
        {R"({"levelId":10002,"levelId":10002,"randoms":[0]})", 10002, 1, 0},
    };
    for (const Case& c : cases) {
        rapidjson::Document document;
        ReplayManager::parseReplayText(c.text, document);
        int levelId = document.HasMember("levelId") ? document["levelId"].GetInt() : -1;
        EXPECT_EQ(levelId, c.levelId) << c.text;
        // Looked up without a HasMember test, so parsing must leave both arrays in the document
        // even for empty or broken text.
        EXPECT_EQ(static_cast<int>(document["randoms"].Size()), c.randoms) << c.text;
        EXPECT_EQ(static_cast<int>(document["controls"].Size()), c.controls) << c.text;
    }
}

TEST_F(ReplayTest, ExhaustedRandomsContinueWithFreshUnrecordedDraws) {
    ReplayManager::kMode = ReplayManager::kModePlayBack;
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        R"({"randoms":[3]})", ReplayManager::getReplayFilePath()));
    ReplayManager* manager = ReplayManager::getInstance();
    EXPECT_EQ(getRandom(5), 3);
    // The only recorded draw, 3, is used up. Running out is not an error: the mode stays on
    // play-back, and the text below still holds one number, so the fresh draw was not added.
    getRandom(5);
    EXPECT_EQ(ReplayManager::kMode, ReplayManager::kModePlayBack);
    EXPECT_EQ(manager->getJsonText(), R"({"controls":[],"randoms":[3]})");
    ReplayManager::destroyInstance();
}

TEST_F(ReplayTest, RecordingOfAnotherLevelIsNotPlayedAndThePlayerPlays) {
    ReplayManager::kMode = ReplayManager::kModeRecord;
    seedRandom(5);
    playRecorded(1);
    endBattle();
    // Changed after the recording is finished, so the file names another level than the battle
    // about to start.
    rules->levelId = 10002;
    ReplayManager::kMode = ReplayManager::kModePlayBack;
    testing_support::LogCapture log;
    startBattle(kOpenBoard);
    EXPECT_EQ(ReplayManager::kMode, ReplayManager::kModeOff);
    EXPECT_EQ(Battle::getInstance()->getControl()->getType(), BattleControl::kExchange);
    EXPECT_TRUE(log.contains("Battle", "does not fit level 10002"));
    ASSERT_TRUE(runUntilWaiting());
    play();
    const int movesBefore = Battle::getInstance()->getMovesUsed();
    // Gives a wrongly accepted recording 120 frames in which to make its move; the count of moves
    // must not change.
    testing_support::runFrames(120);
    EXPECT_EQ(Battle::getInstance()->getMovesUsed(), movesBefore) << "no recorded move is played";
}
