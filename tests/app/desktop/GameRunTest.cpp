// The game program run as a player starts it, each time to its end, with its data folder in
// a scratch place: battles opened directly, a normal start, the autopilot's first win. In the
// sanitizer build a fault at exit (the exit handlers included) fails the run.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int code = -1; // The exit code; -1 when the program did not exit by itself.
    std::string out;
};

class GameRunTest : public ::testing::Test {
protected:
    // Runs the game with `flags` (and `env` before it, as "NAME=value ..."), no sound device,
    // its data folder in `data`, its resources from the source tree. (Mesa keeps allocations
    // to the process's end, so windowed runs under the sanitizer turn the leak check off.)
    GameRun run(const std::string& flags, const std::string& env = "") const {
        const std::string log = dir.file("run.log");
        const std::string command =
            "env -u ORCHARD_WRITABLE_DIR SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + data + " " + env +
            " timeout -s KILL 240 " + ORCHARD_APP + " --resources " + testing_support::sourceDir() +
            " " + flags + " > " + log + " 2>&1";
        const int status = std::system(command.c_str());
        GameRun result;
        result.out = engine::FileUtils::readFile(log).value_or("");
        if (WIFEXITED(status) && WEXITSTATUS(status) != 137) {
            result.code = WEXITSTATUS(status);
        }
        return result;
    }
    static bool has(const GameRun& run, const std::string& text) {
        return run.out.find(text) != std::string::npos;
    }
    static std::string tail(const GameRun& run) {
        return run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
    }

    testing_support::TempDir dir;
    std::string data = dir.path() + "/data";
};

// A battle opened directly, played back, and a normal start, each run to its exit: nothing
// that goes at exit may use what went before it.
TEST_F(GameRunTest, BattlesAndANormalStartRunToACleanExit) {
    GameRun level = run("--headless --level 10002 --frames 300");
    EXPECT_EQ(level.code, 0) << tail(level);
    EXPECT_TRUE(has(level, "ran 300 headless frames")) << tail(level);

    const std::string replay = data + "/orchard/replay.rep";
    ASSERT_TRUE(fs::exists(replay)) << "the battle recorded no replay";
    GameRun playBack = run("--headless --replay " + replay + " --frames 300");
    EXPECT_EQ(playBack.code, 0) << tail(playBack);
    EXPECT_TRUE(has(playBack, "(play-back)")) << tail(playBack);

    GameRun start = run("--headless --frames 600");
    EXPECT_EQ(start.code, 0) << tail(start);
    EXPECT_TRUE(has(start, "ran 600 headless frames")) << tail(start);
}

// The autopilot plays a fresh install through the window to its first win and ends the game
// on the map; a small window and a fast clock keep it short.
TEST_F(GameRunTest, TheAutopilotsFirstWinEndsCleanly) {
    GameRun won = run("--autoplay --wins 1 --speed 30 --size 180x320",
                      "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    EXPECT_EQ(won.code, 0) << tail(won);
    EXPECT_TRUE(has(won, "battle over: won")) << tail(won);
    EXPECT_TRUE(has(won, "on the map after 1 won")) << tail(won);
}

} // namespace
