// Every program's command line from outside: --help answers with usage and an example, and a
// wrong or failing invocation ends with the exit code that says which (2 wrong usage, 1 the
// work failed) and a message naming the flag or the input at fault.
#include "support/TestSupport.h"

#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `program` with `args`, its output caught in files of `dir`.
Outcome run(const std::string& program, const std::vector<std::string>& args,
            const testing_support::TempDir& dir) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, dir.file("out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, dir.file("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Outcome result;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&files);
    result.out = slurp(dir.file("out"));
    result.err = slurp(dir.file("err"));
    return result;
}

struct Tool {
    const char* name;
    const char* path; // nullptr when this build has no such program
};

const std::vector<Tool>& tools() {
    static const std::vector<Tool> all = {
#ifdef ORCHARD_TOOL_ORCHARD_SIM
        {"orchard-sim", ORCHARD_TOOL_ORCHARD_SIM},
#endif
#ifdef ORCHARD_TOOL_ORCHARD_DATA
        {"orchard-data", ORCHARD_TOOL_ORCHARD_DATA},
#endif
#ifdef ORCHARD_TOOL_ORCHARD_SHOW
        {"orchard-show", ORCHARD_TOOL_ORCHARD_SHOW},
#endif
#ifdef ORCHARD_TOOL_LAYOUT_SHOT
        {"layout-shot", ORCHARD_TOOL_LAYOUT_SHOT},
#endif
#ifdef ORCHARD_TOOL_ASSET_SHEET
        {"asset-sheet", ORCHARD_TOOL_ASSET_SHEET},
#endif
#ifdef ORCHARD_TOOL_PARTICLE_PREVIEW
        {"particle-preview", ORCHARD_TOOL_PARTICLE_PREVIEW},
#endif
#ifdef ORCHARD_TOOL_ORCHARD
        {"orchard", ORCHARD_TOOL_ORCHARD},
#endif
    };
    return all;
}

const char* pathOf(const std::string& name) {
    for (const Tool& tool : tools()) {
        if (name == tool.name) {
            return tool.path;
        }
    }
    return nullptr;
}

class ToolCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        // The window tools refuse their flags before they open one; a case that starts the
        // game (an unknown level) draws into no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Leaks are the sanitizer tests' business; here only the exit code is asked.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }

    // "@F/x" is the command-line fixture x, "@T/x" a file in this test's folder.
    std::string expand(const std::string& arg) const {
        if (arg.rfind("@F/", 0) == 0) {
            return testing_support::fixturePath("cli/" + arg.substr(3));
        }
        if (arg.rfind("@T/", 0) == 0) {
            return scratch.file(arg.substr(3));
        }
        return arg;
    }

    testing_support::TempDir dir;
    testing_support::TempDir scratch;
};

TEST_F(ToolCommandLine, HelpListsUsageAndAnExampleAndSucceeds) {
    ASSERT_FALSE(tools().empty());
    for (const Tool& tool : tools()) {
        SCOPED_TRACE(tool.name);
        const Outcome result = run(tool.path, {"--help"}, dir);
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_NE(result.out.find("sage"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("xample"), std::string::npos) << result.out;
    }
}

struct Case {
    const char* tool;
    std::vector<std::string> args;
    int code;
    // Must be in the error output; a flag named here must also be in the tool's --help.
    const char* message;
};

// Wrong usage (2) and work that fails (1); none of them prints a result.
const std::vector<Case>& refusals() {
    static const std::vector<Case> cases = {
        {"orchard-sim", {}, 2, "usage"},
        {"orchard-sim", {"fly"}, 2, "unknown command 'fly'"},
        {"orchard-sim", {"play"}, 2, "LEVEL"},
        {"orchard-sim", {"play", "abc"}, 2, "LEVEL"},
        {"orchard-sim", {"play", "10001", "--seed", "abc"}, 2, "--seed"},
        {"orchard-sim", {"play", "10001", "--seed", "12x"}, 2, "--seed"},
        {"orchard-sim", {"play", "10001", "--seed"}, 2, "--seed"},
        {"orchard-sim", {"play", "10001", "--runs", "abc"}, 2, "--runs"},
        {"orchard-sim", {"play", "10001", "--runs", "-5"}, 2, "--runs"},
        {"orchard-sim", {"play", "10001", "--think", "nan"}, 2, "--think"},
        {"orchard-sim", {"play", "10001", "--think", "-1"}, 2, "--think"},
        {"orchard-sim", {"play", "10001", "--bot", "smart"}, 2, "--bot"},
        {"orchard-sim", {"play", "10001", "--levels", "@T/none"}, 2, "--levels"},
        {"orchard-sim", {"play", "10001", "--publish", "@T/none"}, 2, "--publish"},
        {"orchard-sim", {"play", "10001", "--record", "@T/none/r.rep"}, 2, "--record"},
        {"orchard-sim", {"play", "10001", "--fast"}, 2, "unknown option '--fast'"},
        {"orchard-sim", {"replay", "@F/not-a-replay.rep", "--record", "@T/r.rep"}, 2, "--record"},
        {"orchard-sim", {"report", "--plays", "5x"}, 2, "--plays"},
        {"orchard-sim", {"report", "--think", "nan"}, 2, "--think"},
        {"orchard-sim", {"report", "--bot", "smart"}, 2, "--bot"},
        {"orchard-sim", {"report", "--levels", "10005-10001"}, 2, "--levels"},
        {"orchard-sim", {"report", "--jobs", "0"}, 2, "--jobs"},
        {"orchard-sim", {"replay", "@F/not-a-replay.rep"}, 1, "not a replay"},
        {"orchard-sim", {"replay", "@F/truncated.rep"}, 1, "not a replay"},
        {"orchard-sim", {"replay", "@T/missing.rep"}, 1, "cannot read"},
        {"orchard-sim", {"replay", "@F/levels"}, 1, "cannot read"},
        {"orchard-data", {}, 2, "no command"},
        {"orchard-data", {"frob", "x"}, 2, "unknown command 'frob'"},
        {"orchard-data", {"decode"}, 2, "decode wants one FILE"},
        {"orchard-data", {"encode", "a.json"}, 2, "encode wants SRC.json and OUT.data"},
        {"orchard-data", {"decode", "@F/levels"}, 1, "cannot read"},
        {"orchard-data", {"decode", "@T/missing.data"}, 1, "cannot read"},
        {"orchard-data", {"decode", "@F/not-a-replay.rep"}, 1, "neither a data file"},
        {"orchard-show", {"--level", "abc"}, 2, "--level"},
        {"orchard-show", {"--level", "-3"}, 2, "--level"},
        {"orchard-show", {"--stars", "7"}, 2, "--stars"},
        {"orchard-show", {"--energy", "lots"}, 2, "--energy"},
        {"orchard-show", {"--frames", "abc"}, 2, "--frames"},
        {"orchard-show", {"Nope"}, 2, "no screen 'Nope'"},
        {"orchard-show", {"--level", "99999", "--frames", "1"}, 1, "no level 99999"},
        {"orchard-show",
         {"Unlock", "--level", "10012", "--frames", "1"},
         1,
         "level 10012 has no star gate; the levels that wait for stars: 10017"},
        {"layout-shot", {"--seconds", "nan", "x.png", "Fight.json"}, 2, "--seconds"},
        {"layout-shot", {"--size", "3x4junk", "x.png", "Fight.json"}, 2, "--size"},
        {"layout-shot", {"--publish", "@T/none", "x.png", "Fight.json"}, 2, "--publish"},
        {"layout-shot", {"x.png"}, 2, "LAYOUT.json"},
        {"asset-sheet", {"--width", "5x"}, 2, "--width"},
        {"asset-sheet", {"--frames", "99"}, 2, "--frames"},
        {"asset-sheet", {"--publish", "@T/none"}, 2, "--publish"},
        {"asset-sheet", {"--out", "@T/none/sheet.png"}, 2, "--out"},
        {"asset-sheet", {"everything"}, 2, "everything"},
        {"particle-preview", {"--at", "nan"}, 2, "--at"},
        {"particle-preview", {"--publish", "@T/none"}, 2, "--publish"},
        {"particle-preview", {"--sheet", "@T/none/sheet.png"}, 2, "--sheet"},
        {"orchard", {"--level", "abc"}, 2, "--level"},
        {"orchard", {"--level", "1e3"}, 2, "--level"},
        {"orchard", {"--speed", "nan"}, 2, "--speed"},
        {"orchard", {"--wins", "nan", "--autoplay"}, 2, "--wins"},
        {"orchard", {"--wins", "2"}, 2, "--wins"},
        {"orchard", {"--size", "0x0"}, 2, "--size"},
        {"orchard", {"--resources", "@T/none", "--headless"}, 2, "--resources"},
        {"orchard", {"--replay", "@T/missing.rep", "--headless"}, 1, "no replay file"},
        {"orchard", {"--replay", "@F/not-a-replay.rep", "--headless"}, 1, "not a recorded battle"},
    };
    return cases;
}

TEST_F(ToolCommandLine, WrongOrFailingInvocationsSayWhatAndExitWithTheirCode) {
    for (const Case& c : refusals()) {
        const char* path = pathOf(c.tool);
        if (!path) {
            continue;
        }
        std::vector<std::string> args;
        std::string line = c.tool;
        for (const std::string& arg : c.args) {
            args.push_back(expand(arg));
            line += " " + arg;
        }
        SCOPED_TRACE(line);
        const Outcome result = run(path, args, dir);
        EXPECT_EQ(result.code, c.code) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        const std::string named = c.message;
        if (named.rfind("--", 0) == 0) {
            const bool report = !c.args.empty() && c.args[0] == "report";
            const Outcome help = run(path,
                                     report ? std::vector<std::string>{"report", "--help"}
                                            : std::vector<std::string>{"--help"},
                                     dir);
            EXPECT_NE(help.out.find(named), std::string::npos) << "the help leaves out " << named;
        }
    }
}

// The levels' fixture folder: 10001's map is cut short, 10002's is random bytes.
// The win panel shown on its own counts the win first, as the battle's end does: its best
// score is the level's with this win, never 0 under a score.
TEST_F(ToolCommandLine, TheShownWinPanelCountsTheWinFirst) {
    const char* path = pathOf("orchard-show");
    if (!path) {
        GTEST_SKIP() << "no orchard-show in this build";
    }
    const Outcome result =
        run(path, {"Success", "--level", "10003", "--headless", "--frames", "2"}, dir);
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_NE(result.err.find("level 10003 won with 37000 points, best 37000"), std::string::npos)
        << result.err;
}

TEST_F(ToolCommandLine, ALevelWithoutABoardOrNotInTheDataFailsTheSimulator) {
    const char* sim = pathOf("orchard-sim");
    if (!sim) {
        GTEST_SKIP() << "no orchard-sim in this build";
    }
    const std::string levels = testing_support::fixturePath("cli/levels");
    const std::vector<std::vector<std::string>> lines = {
        {"play", "10001", "--levels", levels, "--think", "0"},
        {"play", "10002", "--levels", levels, "--think", "0"},
        {"play", "10002", "--runs", "3", "--levels", levels, "--think", "0"},
        {"play", "10009", "--levels", levels},
        {"play", "10009", "--runs", "3", "--levels", levels},
    };
    for (const auto& args : lines) {
        SCOPED_TRACE(args[1] + " " + args[2]);
        const Outcome result = run(sim, args, dir);
        EXPECT_EQ(result.code, 1) << result.err;
        const std::string why = args[1] == "10009" ? "no level" : "no board";
        EXPECT_NE(result.err.find("level " + args[1] + ": " + why), std::string::npos)
            << result.err;
    }
}

// Three fruit kinds on a full board (the fixture's 10007 record on a shipped map) bring lines
// back faster than they clear them; every chain still ends, and the battle with it. Seed 3 once
// ran into the simulator's frame limit ("stuck") in a chain of thousands of waves.
TEST_F(ToolCommandLine, EveryCascadeEndsEvenWithThreeFruitKinds) {
    const char* sim = pathOf("orchard-sim");
    if (!sim) {
        GTEST_SKIP() << "no orchard-sim in this build";
    }
    const std::string levels = dir.file("three-kinds");
    std::filesystem::create_directories(levels + "/map");
    std::filesystem::copy_file(testing_support::fixturePath("levels/levels.json"),
                               levels + "/levels.json");
    std::filesystem::copy_file(testing_support::sourceDir() + "/publish/map/10007.tmx",
                               levels + "/map/10007.tmx");
    for (const char* seed : {"1", "3"}) {
        const Outcome result =
            run(sim, {"play", "10007", "--levels", levels, "--think", "0", "--seed", seed}, dir);
        EXPECT_EQ(result.code, 0) << seed << "\n" << result.err;
        EXPECT_NE(result.out.find("\"result\":\"won\""), std::string::npos)
            << seed << ": " << result.out;
        EXPECT_NE(result.err.find("the chain reaction is stopped"), std::string::npos)
            << result.err;
    }
}

// The fields of the simulator's result line that say what battle it was.
std::string battleOf(const std::string& json) {
    std::string fields;
    for (const char* key : {"\"level\":", "\"seed\":", "\"result\":", "\"score\":", "\"moves\":"}) {
        const size_t at = json.find(key);
        fields +=
            at == std::string::npos ? std::string("?") : json.substr(at, json.find(',', at) - at);
        fields += ' ';
    }
    return fields;
}

// A time-limited battle recorded by the simulator (the bot thinks two seconds a move) plays
// back as the same battle: the same moves, score and result in the simulator, in the game
// without a window and in its window, where frames come at the screen's own pace.
TEST_F(ToolCommandLine, ATimeLimitedRecordingPlaysBackAsTheSameBattleEverywhere) {
    const char* sim = pathOf("orchard-sim");
    const char* game = pathOf("orchard");
    if (!sim || !game) {
        GTEST_SKIP() << "no orchard-sim or game in this build";
    }
    const std::string replay = scratch.file("timed.rep");
    const Outcome played = run(sim, {"play", "10005", "--seed", "3", "--record", replay}, dir);
    ASSERT_EQ(played.code, 0) << played.err;
    const Outcome replayed = run(sim, {"replay", replay}, dir);
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(battleOf(replayed.out), battleOf(played.out));
    EXPECT_NE(played.out.find("\"seed\":3,"), std::string::npos) << played.out;

    const std::string result = played.out.substr(played.out.find("\"result\":\"") + 10);
    const std::string score = played.out.substr(played.out.find("\"score\":") + 8);
    const std::string moves = played.out.substr(played.out.find("\"moves\":") + 8);
    const std::string expected = "battle decided: " + result.substr(0, result.find('"')) +
                                 ", score " + score.substr(0, score.find(',')) + ", " +
                                 moves.substr(0, moves.find(',')) + " moves";
    for (bool window : {false, true}) {
        SCOPED_TRACE(window ? "in a window" : "headless");
        std::vector<std::string> args = {"--replay", replay, "--speed", "16", "--size", "360x640"};
        if (!window) {
            args.insert(args.end(), {"--headless", "--frames", "100000"});
        }
        const Outcome shown = run(game, args, dir);
        EXPECT_EQ(shown.code, 0);
        EXPECT_NE((shown.out + shown.err).find(expected), std::string::npos)
            << expected << "\n"
            << shown.err.substr(0, 4000);
    }

    // A recording from before the time was marked (no version) still plays, as it did.
    std::string text = slurp(replay);
    const size_t version = text.find(",\"version\"");
    ASSERT_NE(version, std::string::npos);
    text = text.substr(0, version) + "}";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, replay));
    const Outcome old = run(sim, {"replay", replay}, dir);
    EXPECT_EQ(old.code, 0) << old.err;
    EXPECT_NE(old.out.find("\"level\":10005,\"seed\":1,"), std::string::npos) << old.out;
}

} // namespace
