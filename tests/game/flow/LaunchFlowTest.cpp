/*
 * Follows the launch from the logo through the cover and the loading chain to the map, for a new
 * player and for one who has a save. The fixture supplies the session, and the tests push it on
 * with the end of the cover animation and with GoMainEvent as the player's start. They judge the
 * outcome by the order of scenes, the log, the save file and the state of the launch and game
 * processes. A returning player is made by saving in one session and restarting on the same
 * folder.
 */
#include "FlowFixture.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/EventDispatcher.h"
#include "game/core/EventCenter.h"
#include "game/core/ProcessController.h"
#include "game/data/SaveManager.h"
#include "game/economy/Player.h"
#include "game/flow/CoverAnimationDoneEvent.h"
#include "game/flow/GoMainEvent.h"
#include "game/flow/LaunchGameProcess.h"
#include "game/flow/ProcessStepLoadData.h"

#include <filesystem>

using namespace flow_testing;

namespace {

// A process that has stopped can still be found by name: the returning player's launch is looked
// up this way after its end.
Process_NS::Process* process(const char* name) {
    return Process_NS::ProcessController::getInstance()->getCurrentProcessByProcessName(name);
}

// Two textures and one sound. The new player test looks for "preloading 2 textures" in the log, so
// a change to the texture list must be matched there.
constexpr const char* kPreloads = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>Textures</key><array><string>images/a.png</string><string>images/b.png</string></array>
  <key>Sounds</key><array><string>001_tap.mp3</string></array>
</dict></plist>)";

} // namespace

class LaunchFlowTest : public FlowFixture {
protected:
    // The scenes shown until the map, in order, without repeats.
    std::vector<std::string> startAndFollowToMap() {
        std::vector<std::string> shown;
        GoMainEvent::create()->happen();
        int frame = 0;
        runUntil(
            [&] {
                std::string now = runningScene();
                // A scene is noted only when it differs from the last one, so many frames on the
                // cover add a single "cover".
                if (shown.empty() || shown.back() != now) {
                    shown.push_back(now);
                }
                // The story waits for a tap between its acts, as a player taps through it.
                if (now == "story" && ++frame % 30 == 0) {
                    // The frame counter advances only while the story runs, so a tap falls on
                    // every 30th check there. Began and Ended share id 0 and one point, the middle
                    // of the 720 by 1280 design size.
                    auto* touches = engine::EventDispatcher::getInstance();
                    touches->dispatchTouch(engine::TouchPhase::Began, 0, {360, 640});
                    touches->dispatchTouch(engine::TouchPhase::Ended, 0, {360, 640});
                }
                return now == "map";
            },
            6000);
        // The list is returned even if the map never came, so the caller's comparison shows how
        // far the flow got.
        return shown;
    }
};

TEST_F(LaunchFlowTest, NewPlayerIsSavedBeforeTheTexturesLoadAndSeesTheStoryAfterStart) {
    engine::FileUtils::getInstance()->addMemoryFile(ProcessStepLoadData::kPreloadFile, kPreloads);
    startLaunch();
    // With no wall-clock allowance, the logo has to appear within five frames.
    EXPECT_TRUE(runUntil([this] { return runningScene() == "logo"; }, 5, 0));
    ASSERT_TRUE(runUntil([this] { return runningScene() == "cover"; }));
    // Nothing may be saved before the cover animation ends, so the file found later must come from
    // the loading chain.
    ASSERT_FALSE(std::filesystem::exists(savePath()));
    CoverAnimationDoneEvent::create()->happen();

    testing_support::LogCapture logs;
    ASSERT_TRUE(runUntil([&] { return screens.called("exitLoading"); }));
    EXPECT_TRUE(std::filesystem::exists(savePath()));
    std::string order = logs.joined();
    size_t saved = order.find("save is written");
    size_t preloading = order.find("preloading 2 textures");
    ASSERT_NE(saved, std::string::npos);
    ASSERT_NE(preloading, std::string::npos);
    // Positions in the joined log stand for time: the save line has to come before the preload
    // line.
    EXPECT_LT(saved, preloading);
    // The loading panel covered the whole chain, the effects and the map were made ready.
    EXPECT_EQ(screens.calls.front(), "cover");
    EXPECT_TRUE(screens.called("loading") && screens.called("effects") && screens.called("map"));
    EXPECT_EQ(runningScene(), "cover"); // The player has not started yet.

    EXPECT_EQ(startAndFollowToMap(), (std::vector<std::string>{"cover", "story", "map"}));
    EXPECT_NE(process(LaunchGameProcess::kGameProcess), nullptr);
    EXPECT_FALSE(process(LaunchGameProcess::kName)->isStopRequested());
}

// A data folder that takes no file (here a plain file stands where the folder should be): the
// log says the new player's save is not written, and never that it is.
TEST_F(LaunchFlowTest, ANewPlayersSaveThatCannotBeWrittenIsNotReportedWritten) {
    const std::string notAFolder = dir.file("plain-file");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("x", notAFolder));
    engine::FileUtils::getInstance()->setWritablePath(notAFolder + "/");
    // Capturing starts before the launch, because the check for the absence of a line holds only
    // if the whole run was recorded. The failure line reads "save is not written", so it does not
    // contain the phrase searched for below.
    testing_support::LogCapture logs;
    launchToStart();
    EXPECT_TRUE(logs.contains("flow", "the new player's save is not written")) << logs.joined();
    EXPECT_EQ(logs.joined().find("save is written"), std::string::npos) << logs.joined();
}

TEST_F(LaunchFlowTest, ReturningPlayerGoesFromCoverToTheMapAndTheLaunchEndsStopped) {
    launchToStart();
    startAndFollowToMap();
    Player::getInstance()->setMoneyCountByType(Money::kGold, 4321);
    // The gold was changed after the launch had made its own save, so it must be saved again
    // before the restart drops the session.
    ASSERT_TRUE(SaveManager::getInstance()->saveAllTargets());
    restart();

    launchToStart();
    EXPECT_EQ(startAndFollowToMap(), (std::vector<std::string>{"cover", "map"}));
    Process_NS::Process* launch = process(LaunchGameProcess::kName);
    EXPECT_FALSE(launch->isRunning());
    EXPECT_TRUE(launch->isStopRequested());
    ASSERT_NE(process(LaunchGameProcess::kGameProcess), nullptr);
    EXPECT_TRUE(process(LaunchGameProcess::kGameProcess)->isRunning());
    EXPECT_EQ(Player::getInstance()->getMoneyCountByType(Money::kGold), 4321);
}
