// The game played from a fresh install through its window's mouse (orchard --autoplay), then
// restarted, and killed at random moments of the same play-through.
#include "engine/io/FileUtils.h"
#include "game/data/SaveDataJson.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Progress {
    int star = -9; // Of level 10001; -9 without a save.
    int next = -9; // Of level 10002.
    int gold = -1;
    int energy = -1;
};

class PlaythroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::getenv("ORCHARD_APP") ? std::getenv("ORCHARD_APP") : "";
        if (app.empty()) {
            GTEST_SKIP() << "ORCHARD_APP is not set (run through CTest)";
        }
        // Minutes of play: only when asked for.
        if (!std::getenv("ORCHARD_PLAYTHROUGH")) {
            GTEST_SKIP() << "set ORCHARD_PLAYTHROUGH=1 to play the game through";
        }
        // Screenshots are kept as the test's artefacts.
        shots = fs::path(testing_support::sourceDir()) / "build" / "playthrough";
        fs::remove_all(shots);
        fs::create_directories(shots);
    }

    // Starts the game on the test's data folder, its output in `log`; returns its process.
    pid_t launch(const std::string& flags, const std::string& log) const {
        std::string command = "exec env -u ORCHARD_WRITABLE_DIR XDG_DATA_HOME=" + dir.path() +
                              " XDG_CONFIG_HOME=" + dir.path() + "/config " + app +
                              " --resources " + testing_support::sourceDir() + " --size 450x800 " +
                              flags + " > " + log + " 2>&1";
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0) {
            return -1;
        }
        return pid;
    }
    // Runs the game to its end; its exit code (-1 when it was killed, timed out or turned out
    // to have no screens to play through).
    int play(const std::string& flags, const std::string& log, int seconds = 900) const {
        pid_t pid = launch(flags, log);
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limit || screensMissing(read(log))) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string read(const std::string& path) {
        return engine::FileUtils::readFile(path).value_or("");
    }
    Progress progress() const {
        SaveDataJson save(dir.file("orchard/save.data"));
        save.initSaveMedium();
        Progress p;
        if (!save.isSaveExsit()) {
            return p;
        }
        p.star = save.getSaveValue("Level", 10001, "star").asInt();
        p.next = save.getSaveValue("Level", 10002, "star").asInt();
        p.gold = save.getSaveValue("Player", 1, "money1").asInt();
        p.energy = save.getSaveValue("Player", 1, "energy").asInt();
        return p;
    }
    // The screens are what the autopilot plays through; a build without them cannot.
    static bool screensMissing(const std::string& log) {
        return log.find("the screens are not installed") != std::string::npos;
    }

    std::string app;
    fs::path shots;
    testing_support::TempDir dir;
};

TEST_F(PlaythroughTest, AFreshInstallWinsTheFirstLevelAndARestartShowsItsProgress) {
    std::string log = dir.file("first.log");
    fs::create_directories(shots / "first");
    int code = play("--autoplay --wins 1 --speed 4 --shots " + (shots / "first").string(), log);
    std::string out = read(log);
    if (screensMissing(out)) {
        GTEST_SKIP() << "the screens are not in this build: nothing to play through";
    }
    ASSERT_EQ(code, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    for (const char* stage : {"stage logo", "stage story", "lesson100011", "lesson100012",
                              "battle over: won", "on the map after 1 won"}) {
        EXPECT_NE(out.find(stage), std::string::npos) << "never reached: " << stage;
    }
    Progress won = progress();
    EXPECT_GE(won.star, 1);
    EXPECT_GE(won.next, 0) << "level 2 is open";

    fs::create_directories(shots / "again");
    ASSERT_EQ(
        play("--autoplay --wins 0 --shots " + (shots / "again").string(), dir.file("again.log")),
        0);
    Progress again = progress();
    EXPECT_EQ(again.star, won.star);
    EXPECT_EQ(again.next, won.next);
    EXPECT_EQ(again.gold, won.gold);
    EXPECT_GE(again.energy, won.energy);

    // The next battle through its option bar: pause, go on, pause and leave the level; on the
    // map Escape asks before the game ends, the player stays, then leaves by the question.
    std::string tourLog = dir.file("tour.log");
    fs::create_directories(shots / "tour");
    const auto tourStart = std::chrono::steady_clock::now();
    const int toured =
        play("--autoplay --tour --wins 1 --speed 4 --shots " + (shots / "tour").string(), tourLog);
    std::printf(
        "the tour took %.1f s\n",
        std::chrono::duration<double>(std::chrono::steady_clock::now() - tourStart).count());
    out = read(tourLog);
    ASSERT_EQ(toured, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    size_t at = 0;
    for (const char* step :
         {"tour: the battle's option bar opens", "tour: paused; the battle goes on",
          "tour: the battle's option bar opens", "tour: paused again; the player leaves the level",
          "tour: back on the map; Escape", "back: the map asks before the game ends",
          "tour: the map asks before the game ends; the player stays",
          "back: the map asks before the game ends", "the player leaves the game from the map"}) {
        at = out.find(step, at);
        ASSERT_NE(at, std::string::npos) << "never reached, in order: " << step << "\n"
                                         << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
        ++at;
    }
    EXPECT_EQ(out.find("battle over"), std::string::npos) << "the level was left, not played out";
    Progress left = progress();
    EXPECT_EQ(left.star, won.star);
    EXPECT_EQ(left.next, won.next) << "leaving a level changes nothing of it";
}

TEST_F(PlaythroughTest, KilledAtAnyMomentItStartsAgainWithoutLosingAFinishedLevel) {
    const char* moments = std::getenv("ORCHARD_KILL_MOMENTS");
    int count = moments ? std::atoi(moments) : 20;
    std::mt19937 random(20261224);
    // A play to the first win at four times the speed takes about half a minute.
    std::uniform_int_distribution<int> when(500, 30000);
    int best = -9;
    for (int i = 0; i < count; ++i) {
        std::string log = dir.file("killed" + std::to_string(i) + ".log");
        pid_t pid = launch("--autoplay --wins 1 --speed 4", log);
        auto moment = std::chrono::steady_clock::now() + std::chrono::milliseconds(when(random));
        while (std::chrono::steady_clock::now() < moment && !screensMissing(read(log))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::string out = read(log);
        if (screensMissing(out)) {
            GTEST_SKIP() << "the screens are not in this build: nothing to play through";
        }
        bool finished = out.find("battle over: won") != std::string::npos;
        // It always starts again.
        ASSERT_EQ(play("--frames 90", dir.file("restart" + std::to_string(i) + ".log"), 60), 0)
            << "after the kill " << i;
        Progress now = progress();
        if (finished) {
            EXPECT_GE(now.star, 1) << "the won level was lost by the kill " << i;
        }
        EXPECT_GE(now.star, best) << "progress went back at kill " << i;
        best = std::max(best, now.star);
    }
}

} // namespace
