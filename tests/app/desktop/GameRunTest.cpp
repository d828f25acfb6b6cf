// The game program run as a player starts it, each time to its end, with its data folder in
// a scratch place: battles opened directly, a normal start, the autopilot's first win. In the
// sanitizer build a fault at exit (the exit handlers included) fails the run.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int code = -1; // The exit code; -1 when the program did not exit by itself.
    std::string out;
};

class GameRunTest : public ::testing::Test {
protected:
    // Runs the game with `flags` (and `env` before it, as env's options and "NAME=value"s),
    // no sound device, its data folder in `data`, its resources from the source tree unless the
    // flags name others. (Mesa keeps allocations to the process's end, so windowed runs under
    // the sanitizer turn the leak check off.)
    GameRun run(const std::string& flags, const std::string& env = "") const {
        const std::string log = dir.file("run.log");
        const std::string resources = flags.find("--resources") == std::string::npos
                                          ? " --resources " + testing_support::sourceDir()
                                          : std::string();
        const std::string command =
            "env -u ORCHARD_WRITABLE_DIR " + env + " SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + data +
            " timeout -s KILL 240 " + ORCHARD_APP + resources + " " + flags + " > " + log + " 2>&1";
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

    // Ends while the data and the save are still loading, and after.
    for (int frames : {20, 120, 600}) {
        const std::string ran = "ran " + std::to_string(frames) + " headless frames";
        GameRun start = run("--headless --frames " + std::to_string(frames));
        EXPECT_EQ(start.code, 0) << frames << "\n" << tail(start);
        EXPECT_TRUE(has(start, ran)) << tail(start);
    }
}

// A battle that cannot start says why, naming the file as it is: missing, too big to be one,
// or not readable as what it should be.
TEST_F(GameRunTest, AReplayOrLevelsFileThatCannotBeUsedIsNamedForWhatItIs) {
    const std::string folder = dir.file("levels");
    fs::create_directories(folder);
    struct Case {
        std::string flags, says, neverSays;
        std::function<void()> prepare;
    };
    const std::string levels = folder + "/levels.json";
    const std::vector<Case> cases = {
        {"--replay " + dir.file("gone.rep"), "no replay file", "not a recorded battle", nullptr},
        {"--level 10001 --levels " + folder, "no " + levels, "cannot be read", nullptr},
        {"--level 10001 --levels " + folder, levels + " cannot be read", "no " + levels,
         [&] {
             std::ofstream(levels).put('{');
             fs::resize_file(levels, std::uintmax_t(200) << 20);
         }},
        {"--level 10001 --levels " + folder, levels + " does not parse", "no " + levels,
         [&] { std::ofstream(levels) << "{\"Level\": [1, 2"; }},
    };
    for (const Case& c : cases) {
        if (c.prepare) {
            c.prepare();
        }
        GameRun refused = run("--headless " + c.flags);
        EXPECT_EQ(refused.code, 1) << c.flags << "\n" << tail(refused);
        EXPECT_TRUE(has(refused, c.says)) << c.says << "\n" << tail(refused);
        EXPECT_FALSE(has(refused, c.neverSays)) << c.neverSays << "\n" << tail(refused);
    }
}

// The autopilot plays a fresh install through the window to its first win and ends the game
// on the map; a small window and a fast clock keep it short. Its lessons find the text board
// and the battle board they draw on (else the tutorial warns).
TEST_F(GameRunTest, TheAutopilotsFirstWinEndsCleanly) {
    GameRun won = run("--autoplay --wins 1 --speed 30 --size 180x320",
                      "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    EXPECT_EQ(won.code, 0) << tail(won);
    EXPECT_TRUE(has(won, "battle over: won")) << tail(won);
    EXPECT_TRUE(has(won, "on the map after 1 won")) << tail(won);
    EXPECT_FALSE(has(won, "W/tutorial")) << tail(won);
}

} // namespace

namespace {

// No display and no video driver asked for: a game that cannot open its window says why and
// fails, unless it was asked to run without one.
TEST_F(GameRunTest, NoWindowFailsWithTheReasonUnlessHeadlessIsAsked) {
    const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    GameRun windowed = run("--frames 30", noDisplay);
    EXPECT_EQ(windowed.code, 1) << tail(windowed);
    EXPECT_TRUE(has(windowed, "no window can be opened")) << tail(windowed);
    EXPECT_TRUE(has(windowed, "no display")) << tail(windowed);
    GameRun headless = run("--headless --frames 30", noDisplay);
    EXPECT_EQ(headless.code, 0) << tail(headless);
}

} // namespace

namespace {

// A resource folder like the shipped one, whose entries are links to it, except those the test
// replaces with damaged copies of its own.
std::string resourcesWith(const testing_support::TempDir& dir,
                          const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path root = fs::path(dir.path()) / "resources";
    const fs::path shipped = fs::path(testing_support::sourceDir()) / "publish";
    fs::create_directories(root / "publish");
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const fs::path name = entry.path().filename();
        bool replaced = false;
        for (const auto& [file, text] : files) {
            replaced = replaced || fs::path(file).begin()->string() == name.string();
        }
        if (!replaced) {
            fs::create_directory_symlink(entry.path(), root / "publish" / name);
        } else {
            fs::copy(entry.path(), root / "publish" / name, fs::copy_options::recursive);
        }
    }
    for (const auto& [file, text] : files) {
        std::ofstream(root / "publish" / file, std::ios::binary | std::ios::trunc) << text;
    }
    return root.string();
}

// The game's own data or flow damaged: it says so on screen and in the log, exits 1, and the
// player's save is exactly as it was.
TEST_F(GameRunTest, DamagedDataOrProcessFilesEndTheGameAndLeaveTheSave) {
    // Whatever the save holds, a game that cannot start reads nothing of it and writes nothing.
    const std::string save = data + "/orchard/save.data";
    const std::string before = "the player's progress";
    fs::create_directories(data + "/orchard");
    std::ofstream(save) << before;

    const std::string shippedData =
        engine::FileUtils::readFile(testing_support::sourceDir() + "/publish/data/Prototype.data")
            .value_or("");
    std::string flipped = shippedData;
    flipped[1] ^= 0x01; // In the document's opening: it no longer parses.
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"data/Prototype.data", shippedData.substr(0, shippedData.size() / 2)},
        {"data/Prototype.data", flipped},
        {"data/Prototype.data", ""},
        {"data/Prototype.data", "\x8f\x03 not a data file \xff"},
        {"config/Processes.plist", "<?xml version=\"1.0\"?><plist><dict></dict></plist>"},
    };
    for (size_t i = 0; i < damages.size(); ++i) {
        testing_support::TempDir scratch;
        const std::string root = resourcesWith(scratch, {damages[i]});
        GameRun damaged = run("--headless --frames 2000 --resources " + root);
        EXPECT_EQ(damaged.code, 1) << damages[i].first << " #" << i << "\n" << tail(damaged);
        EXPECT_TRUE(has(damaged, "the game cannot start")) << tail(damaged);
        EXPECT_TRUE(engine::FileUtils::readFile(save).value_or("") == before)
            << "the save was touched: " << damages[i].first << " #" << i;
    }
}

} // namespace

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A level whose map cannot give a board is refused, naming the file, and the program exits 1:
// damaged maps, maps of no size or of an impossible one, tiles of no size or no kind, and a
// map that is missing, in a missing folder, or a folder itself. The levels are the fixture's,
// whose 10005 map is exactly the board.
TEST_F(GameRunTest, ALevelWhoseMapGivesNoBoardIsRefusedNamingTheFile) {
    const std::string good =
        engine::FileUtils::readFile(testing_support::fixturePath("levels/map/10005.tmx"))
            .value_or("");
    ASSERT_FALSE(good.empty());
    std::string flipped = good;
    flipped[good.find("<map") + 1] ^= 0x04;
    std::string noShape = good;
    for (const char* tile : {"91", "92"}) {
        for (size_t at = noShape.find(tile); at != std::string::npos; at = noShape.find(tile, at)) {
            noShape.replace(at, 2, "0");
        }
    }
    struct Case {
        const char* what;
        std::function<void(const fs::path& map)> make; // Writes map/10005.tmx, or not.
    };
    auto write = [](const std::string& text) {
        return [text](const fs::path& map) {
            fs::create_directories(map.parent_path());
            std::ofstream(map, std::ios::binary) << text;
        };
    };
    const std::vector<Case> cases = {
        {"empty", write("")},
        {"truncated", write(good.substr(0, good.size() / 3))},
        {"bit-flipped", write(flipped)},
        {"random", write("\x13\x97\xfe random bytes \x01\x88 not a map \xc4")},
        {"over 64 MiB",
         [&](const fs::path& map) {
             write(good)(map);
             fs::resize_file(map, std::uintmax_t(65) << 20);
         }},
        {"0 x 0", write(replaced(good, R"(width="9" height="9" tilewidth)",
                                 R"(width="0" height="0" tilewidth)"))},
        {"100000 x 100000", write(replaced(good, R"(width="9" height="9" tilewidth)",
                                           R"(width="100000" height="100000" tilewidth)"))},
        {"tile size 0", write(replaced(good, R"(tilewidth="76" tileheight="76" infinite)",
                                       R"(tilewidth="0" tileheight="0" infinite)"))},
        {"no board tiles", write(noShape)},
        {"missing file", [](const fs::path& map) { fs::create_directories(map.parent_path()); }},
        {"missing map folder", [](const fs::path&) {}},
        {"a folder", [](const fs::path& map) { fs::create_directories(map); }},
    };
    for (const Case& c : cases) {
        testing_support::TempDir levels;
        fs::copy_file(testing_support::fixturePath("levels/levels.json"),
                      levels.file("levels.json"));
        const fs::path map = fs::path(levels.path()) / "map" / "10005.tmx";
        c.make(map);
        GameRun refused = run("--headless --frames 600 --level 10005 --levels " + levels.path());
        EXPECT_EQ(refused.code, 1) << c.what << "\n" << tail(refused);
        EXPECT_TRUE(has(refused, "level 10005 cannot be played: " + map.string())) << c.what << "\n"
                                                                                   << tail(refused);
    }
}

} // namespace
