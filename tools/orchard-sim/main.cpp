// orchard-sim: plays battles headless with a bot, or plays a recording back, and prints one
// JSON line of results. See kUsage for the command line.
//
// Battles are played on the level of that id from "data/Prototype.data" and "map/<id>.tmx"
// in the resource folder (--publish DIR, default "publish"). --levels DIR plays the levels of
// a folder holding "levels.json" (the data tables as JSON) and "map/" instead, such as the
// test fixture levels; --generated plays the level made in code (GeneratedLevelRules: a full
// 9 x 9 board, 25 moves).
#include "ReportCommand.h"
#include "SimBattle.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/data/PrototypeDataManager.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The defaults in brackets are typed by hand; they repeat those of SimBattle::Options and Settings
// and have to change with them.
constexpr const char* kUsage =
    "usage: orchard-sim play LEVEL [--seed S] [--bot B] [--record FILE] [--runs N]\n"
    "                         [--think SECONDS] [--publish DIR] [--levels DIR] [--generated]\n"
    "       orchard-sim replay FILE [--seed S] [--bot B] [--think SECONDS] [--publish DIR]\n"
    "                         [--levels DIR] [--generated]\n"
    "       orchard-sim report [flags]   (orchard-sim report --help)\n"
    "play    plays level LEVEL with a bot and prints the battle's result as one JSON line\n"
    "replay  plays a recording (as the game or --record writes it) back, the bot taking over\n"
    "        where it ends\n"
    "  --seed S          the first seed of the battle's draws (1)\n"
    "  --bot B           random, greedy (the default) or strong\n"
    "  --record FILE     write the battle's recording into FILE\n"
    "  --runs N          play N battles, seeds S to S+N-1, and print their means\n"
    "  --think SECONDS   frame time the bot takes before each move (2)\n"
    "  --publish DIR     the resource folder (publish)\n"
    "  --levels DIR      levels from DIR/levels.json and DIR/map/ instead of the shipped data\n"
    "  --generated       the level made in code (a full 9 x 9 board, 25 moves)\n"
    "  --help            this text\n"
    "example: orchard-sim play 10001 --bot strong --runs 20\n"
    "exit codes: 0 played, 1 no such level, no board, not a replay or nothing recorded,\n"
    "            2 wrong usage\n";

// Returns the exit code for wrong usage, so that main() can report and leave in one statement.
int usage(const std::string& error) {
    std::fprintf(stderr, "%s (see orchard-sim --help)\n", error.c_str());
    return 2;
}

// Draws on stderr, and only on a terminal, which keeps the JSON on stdout apart. The carriage
// return redraws the same line: 5 of 20 gives 5 * 40 / 20 = 10 marks and 30 blanks. The string of
// marks must be at least kWidth long.
void showProgress(int done, int total) {
    if (!isatty(STDERR_FILENO)) {
        return;
    }
    constexpr int kWidth = 40;
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    std::fprintf(stderr, "\r[%.*s%*s] %d/%d", filled, "########################################",
                 kWidth - filled, "", done, total);
    if (done == total) {
        std::fputc('\n', stderr);
    }
}

// The level tables and maps: the shipped data, or a folder of levels in readable form.
bool loadLevels(const std::string& publish, const std::string& levels) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (levels.empty()) {
        files->setSearchPaths({publish});
        PrototypeDataManager::getInstance()->initDataMap("data/Prototype.data");
        return true;
    }
    const std::string path = levels + "/levels.json";
    // Read by its full path, before the search paths are touched, so a missing file leaves them as
    // they were.
    auto json = engine::FileUtils::readFile(path);
    if (!json) {
        std::fprintf(stderr,
                     std::filesystem::exists(path) ? "orchard-sim: %s cannot be read\n"
                                                   : "orchard-sim: no %s\n",
                     path.c_str());
        return false;
    }
    // The levels folder is listed ahead of the publish folder, which stays in the list for the
    // other resources.
    files->setSearchPaths({levels, publish});
    PrototypeDataManager::getInstance()->loadFromJsonString(*json, path);
    return true;
}

// `runs` stays 0 unless --runs is given, and that selects the output: --runs 1 prints a line of
// means, no flag prints the battle's own result.
struct Settings {
    SimBattle::Options battle;
    int runs = 0;
    std::string publish = "publish";
    std::string levels;
};

bool readFlag(engine::CommandLine& line, const std::string& flag, Settings& settings) {
    SimBattle::Options& battle = settings.battle;
    if (flag == "--generated") {
        battle.generated = true;
        return true;
    }
    std::string text;
    if (flag == "--seed") {
        return line.integer(flag, 0L, static_cast<long>(INT_MAX), battle.seed);
    }
    if (flag == "--bot") {
        // The names must be those botByName() knows; a bot missing from this list is refused
        // before it gets there.
        return line.choice(flag, {"random", "greedy", "strong"}, text) &&
               SimBattle::botByName(text, battle.bot);
    }
    if (flag == "--record") {
        return line.outputFile(flag, battle.recordFile);
    }
    if (flag == "--runs") {
        // The minimum of 1 also keeps playRuns() from dividing by zero.
        return line.integer(flag, 1, 1000000, settings.runs);
    }
    if (flag == "--think") {
        // Converted to frames at each wait: 2 seconds are 120 frames of 1/60. With 0 the bot moves
        // within the frame that asked for the move.
        return line.number(flag, 0.0f, 3600.0f, battle.thinkSeconds);
    }
    if (flag == "--publish") {
        return line.folder(flag, settings.publish);
    }
    if (flag == "--levels") {
        return line.folder(flag, settings.levels);
    }
    return line.unknown(flag);
}

// "play LEVEL ..." or "replay FILE ..."; false with the line's message on a wrong one.
bool readSettings(engine::CommandLine& line, const std::string& command, Settings& settings) {
    const std::string subject = line.next();
    // LEVEL or FILE has to come before the flags: "play --seed 3 10001" is refused, as "--seed"
    // stands in its place.
    if (subject.empty() || subject[0] == '-') {
        return line.fail(command + (command == "play" ? " needs a LEVEL" : " needs a FILE"));
    }
    long long levelId = 0;
    if (command == "play") {
        if (!line.wordInteger("LEVEL", subject, 1, INT_MAX, levelId)) {
            return false;
        }
        settings.battle.levelId = static_cast<int>(levelId);
    } else {
        settings.battle.replayFile = subject;
    }
    while (!line.atEnd()) {
        if (!readFlag(line, line.next(), settings)) {
            return false;
        }
    }
    // Checked after the loop, as the flags come in any order. SimBattle looks at the replay file
    // first and would silently leave the recording out.
    if (command == "replay" && !settings.battle.recordFile.empty()) {
        return line.fail("--record works with play only");
    }
    return true;
}

// A recording the battle's play-back can use: it reads, parses and names its level.
bool isReplay(const std::string& path) {
    const std::optional<std::string> text = engine::FileUtils::readFile(path);
    if (!text) {
        std::fprintf(stderr, "orchard-sim: cannot read the replay %s\n", path.c_str());
        return false;
    }
    rapidjson::Document document;
    ReplayManager::parseReplayText(*text, document);
    const auto level = document.FindMember("levelId");
    // Each test guards the next: GetInt() is valid only on an int that was found. Ids of 0 or less
    // are refused because SimBattle::start() does not take them from a recording either.
    if (level == document.MemberEnd() || !level->value.IsInt() || level->value.GetInt() <= 0) {
        std::fprintf(stderr, "orchard-sim: %s is not a replay (no level named)\n", path.c_str());
        return false;
    }
    return true;
}

// Lost and stuck battles were played, so they are no failures. The strings must stay those
// SimBattle::result() sets.
bool isFailure(const SimBattle::Result& result) {
    return result.result == "no level" || result.result == "no board";
}

// True as well when no recording was asked for. Call it after play(), which has ended the battle
// by then; an empty file counts as nothing recorded.
bool recordWritten(const std::string& path) {
    struct stat info {};
    if (path.empty() || (::stat(path.c_str(), &info) == 0 && info.st_size > 0)) {
        return true;
    }
    std::fprintf(stderr, "orchard-sim: nothing was recorded into %s\n", path.c_str());
    return false;
}

// The sums need the wider type: a million runs of 30000 points make 30 billion, far beyond an int.
struct Summary {
    int runs = 0;
    int won = 0;
    long long score = 0;
    long long moves = 0;
    long long frames = 0;
};

int playOnce(const SimBattle::Options& options) {
    const SimBattle::Result result = SimBattle(options).play();
    // Printed before the check, so a failed battle still gives its JSON line; the exit code and
    // stderr tell the failure. The level comes from the result, since a recording may have
    // replaced the one in the options.
    std::printf("%s\n", result.toJson().c_str());
    if (isFailure(result)) {
        std::fprintf(stderr, "orchard-sim: level %d: %s\n", result.levelId, result.result.c_str());
        return 1;
    }
    return recordWritten(options.recordFile) ? 0 : 1;
}

// N battles on consecutive seeds, one line of means; a level that cannot be played fails
// the whole command, as a single play does.
int playRuns(SimBattle::Options options, int runs) {
    Summary summary;
    const long firstSeed = options.seed;
    std::string failure;
    for (int run = 0; run < runs; ++run) {
        options.seed = firstSeed + run;
        SimBattle::Result result = SimBattle(options).play();
        // A later good run does not clear an earlier failure; the last reason is the one reported.
        failure = isFailure(result) ? result.result : failure;
        ++summary.runs;
        summary.won += result.result == "won";
        summary.score += result.score;
        summary.moves += result.movesUsed;
        summary.frames += result.frames;
        showProgress(run + 1, runs);
    }
    std::printf("{\"level\":%d,\"runs\":%d,\"won\":%d,\"meanScore\":%.1f,\"meanMoves\":%.2f,"
                "\"meanFrames\":%.1f}\n",
                options.levelId, summary.runs, summary.won,
                static_cast<double>(summary.score) / summary.runs,
                static_cast<double>(summary.moves) / summary.runs,
                static_cast<double>(summary.frames) / summary.runs);
    if (!failure.empty()) {
        std::fprintf(stderr, "orchard-sim: level %d: %s\n", options.levelId, failure.c_str());
        return 1;
    }
    return recordWritten(options.recordFile) ? 0 : 1;
}

// The report reads its own flags, so it gets the whole command line and calls back with its
// publish folder once it wants the levels. The pool is open around all of it.
int runReport(int argc, char** argv) {
    engine::PoolScope pool;
    return runReportCommand(argc, argv, [](const std::string& publish) {
        if (!loadLevels(publish, "")) {
            return false;
        }
        BattleFlowSteps::registerSteps();
        return true;
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "report") {
        return runReport(argc, argv);
    }
    // Reading starts at argument 2, just behind the command.
    engine::CommandLine line("orchard-sim", argc, argv, 2);
    // Help is answered before the settings are read, so "play --help" works without a LEVEL.
    if (engine::CommandLine::isHelp(command) || line.asksForHelp()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (command != "play" && command != "replay") {
        return usage("orchard-sim: unknown command '" + command + "'");
    }
    Settings settings;
    if (!readSettings(line, command, settings)) {
        return usage(line.error());
    }
    const SimBattle::Options& options = settings.battle;
    // Without this check, a file naming no level would be played on the default level of the
    // options.
    if (!options.replayFile.empty() && !isReplay(options.replayFile)) {
        return 1;
    }
    // Opened before the levels load and closed when main() returns, so it outlasts every battle,
    // whose level rules can be autoreleased objects.
    engine::PoolScope pool;
    if (!options.generated && !loadLevels(settings.publish, settings.levels)) {
        return 1;
    }
    // The level made in code needs no tables, so --levels has no effect here, but the publish
    // folder is still searched for resources.
    if (options.generated) {
        engine::FileUtils::getInstance()->setSearchPaths({settings.publish});
    }
    BattleFlowSteps::registerSteps();
    return settings.runs > 0 ? playRuns(options, settings.runs) : playOnce(options);
}
