/*
 * Runs the report command from its arguments to its exit status. The flags are read into Settings,
 * the level data and band sources become LevelInfo records, and every combination of level, play
 * and bot becomes a job for ReportRunner. The samples that come back are collected in a
 * LevelReport, which then either is checked against the gate rules or written out as files and
 * judged by the designed bands. Levels and bots are known by their index from the job list on, so
 * the lists must keep their order once the jobs are built.
 */
#include "ReportCommand.h"

#include "LevelReport.h"
#include "ReportRunner.h"

#include "engine/base/CommandLine.h"
#include "engine/base/Log.h"
#include "game/data/LevelData.h"
#include "game/data/PrototypeDataManager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The defaults named here are set in Settings and readSettings(), and the limit of 20 shuffles in
// kMaxShufflesPerPlay; a change there needs this text changed too.
constexpr const char* kUsage =
    "usage: orchard-sim report [--plays N] [--bot B]... [--levels LIST] [--jobs N] [--out DIR]\n"
    "                          [--sources DIR] [--think SECONDS] [--gate | --gate-boards]\n"
    "                          [--publish DIR]\n"
    "Plays every level (or LIST: ids and ranges, e.g. 10001-10020,10042) N times (200) per\n"
    "bot (greedy and strong unless --bot is given; a comma list works too) over N worker\n"
    "processes (all cores), each play with a fixed seed, and writes report.csv, report.json\n"
    "and report.svg into DIR (level-report). The bands come from the level sources (DIR\n"
    "assets-src/levels/sources); a level whose strong-bot win rate leaves its band makes the\n"
    "exit status 1. Time-limited levels give the bot SECONDS (2) before each move. After the\n"
    "levels it prints the strong bot's mean win rate per block of 20 levels (a block more than\n"
    "0.03 above the one before is marked), wins that reach no star and the star gates against\n"
    "the stars of one win of each level before them; the chart draws the curve's trend.\n"
    "--gate checks what every shipped level must pass instead of the bands: won at least once,\n"
    "no play with more than 20 shuffles, a move on every first board. --gate-boards checks the\n"
    "last two only (for builds too slow for enough plays to ask for a win).\n"
    "example: orchard-sim report --levels 10001-10010 --plays 50 --bot strong --out /tmp/rep\n"
    "exit codes: 0 every level passes, 1 a level fails (or is not in the data, or the report\n"
    "            cannot be written), 2 wrong usage\n";

// The limit itself still passes: 20 shuffles in one play are accepted, 21 fail the level.
constexpr int kMaxShufflesPerPlay = 20;

// The level type is the index into the names, so their order must follow the type numbers in the
// level data. A type outside 0 to 5 gives "?".
const char* kindName(int levelType) {
    static const char* const kNames[] = {"score", "ice", "bugs", "time", "collect", "clear"};
    return levelType >= 0 && levelType < 6 ? kNames[levelType] : "?";
}

// The band line of a level source, "" without one.
std::string bandOf(const std::string& sources, int levelId) {
    // A source that cannot be opened yields no lines and so ends in "", the same as a source
    // without a band; such a level is later counted as inside its band.
    std::ifstream in(sources + "/" + std::to_string(levelId) + ".level");
    std::string line;
    while (std::getline(in, line)) {
        // Only a line that begins with the key counts, and the first such line decides. Reading
        // one word drops the blanks around the value, so "band:  hard " gives "hard".
        if (line.rfind("band:", 0) == 0) {
            std::istringstream words(line.substr(5));
            std::string band;
            words >> band;
            return band;
        }
    }
    return "";
}

// Adds the ids of a comma list to `ids`, keeping the given order and any duplicates:
// "10001-10003,10042" adds 10001, 10002, 10003 and 10042. A second --levels flag therefore extends
// the first.
bool parseLevelList(const std::string& text, std::vector<int>& ids) {
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        const size_t dash = piece.find('-');
        char* end = nullptr;
        // For a range, strtol stops at the dash, and the second call moves `end` on to the end of
        // the upper number. For a single id `end` stays where the first call left it.
        const long first = std::strtol(piece.c_str(), &end, 10);
        long last = first;
        if (dash != std::string::npos) {
            last = std::strtol(piece.c_str() + dash + 1, &end, 10);
        }
        // An empty piece reads as 0 and is refused, as are "-5" (first is negative), "5-" (last
        // reads as 0) and a range that runs backwards.
        if (*end != '\0' || first <= 0 || last < first) {
            return false;
        }
        for (long id = first; id <= last; ++id) {
            ids.push_back(static_cast<int>(id));
        }
    }
    return !ids.empty();
}

// Appends to both lists in step: bots[i] is the name for the report and kinds[i] the bot that
// plays, and a job's bot index is used for both. Stops at the first unknown name.
bool parseBots(const std::string& text, std::vector<std::string>& bots,
               std::vector<SimBattle::Bot>& kinds) {
    std::istringstream in(text);
    std::string name;
    while (std::getline(in, name, ',')) {
        SimBattle::Bot bot;
        if (!SimBattle::botByName(name, bot)) {
            return false;
        }
        bots.push_back(name);
        kinds.push_back(bot);
    }
    return true;
}

// What the flags set, with the values that hold when a flag is not given.
struct Settings {
    int plays = 200;
    std::vector<std::string> bots;
    std::vector<SimBattle::Bot> kinds;
    // Empty means every level of the data; readLevels() fills it in.
    std::vector<int> levelIds;
    // 0 means one worker per online processor; readSettings() replaces it.
    int jobs = 0;
    std::string out = "level-report";
    std::string sources = "assets-src/levels/sources";
    float thinkSeconds = 2.0f;
    bool gate = false;
    // Read only when `gate` is set: whether a level without a single win fails the gate.
    bool gateWins = true;
};

bool readFlag(engine::CommandLine& line, const std::string& flag, Settings& settings,
              std::string& publish) {
    std::string text;
    // Both flags turn the gate on and differ only in whether a win is asked for. If both are
    // given, the later one decides.
    if (flag == "--gate" || flag == "--gate-boards") {
        settings.gate = true;
        settings.gateWins = flag == "--gate";
        return true;
    }
    if (flag == "--plays") {
        return line.integer(flag, 1, 1000000, settings.plays);
    }
    if (flag == "--bot") {
        // The parser runs only once a value was read, and line.fail() only if the parser refuses
        // it, so a missing value keeps the message of line.text().
        return line.text(flag, text) &&
               (parseBots(text, settings.bots, settings.kinds) ||
                line.fail("--bot wants random, greedy or strong (or a comma list), not '" + text +
                          "'"));
    }
    if (flag == "--levels") {
        return line.text(flag, text) &&
               (parseLevelList(text, settings.levelIds) ||
                line.fail("--levels wants level ids and ranges (10001-10020,10042), not '" + text +
                          "'"));
    }
    if (flag == "--jobs") {
        return line.integer(flag, 1, 1024, settings.jobs);
    }
    if (flag == "--out") {
        return line.text(flag, settings.out);
    }
    if (flag == "--sources") {
        return line.folder(flag, settings.sources);
    }
    if (flag == "--think") {
        return line.number(flag, 0.0f, 3600.0f, settings.thinkSeconds);
    }
    if (flag == "--publish") {
        return line.folder(flag, publish);
    }
    return line.unknown(flag);
}

// Reads the flags after "report"; false (with a message) on a wrong one.
bool readSettings(int argc, char** argv, Settings& settings, std::string& publish) {
    // Starts at argument 2, after the program name and the word "report".
    engine::CommandLine line("orchard-sim report", argc, argv, 2);
    while (!line.atEnd()) {
        if (!readFlag(line, line.next(), settings, publish)) {
            std::fprintf(stderr, "%s (see orchard-sim report --help)\n", line.error().c_str());
            return false;
        }
    }
    // Filled in after all flags are read, so that a given --bot replaces the default pair and does
    // not add to it.
    if (settings.bots.empty()) {
        parseBots("greedy,strong", settings.bots, settings.kinds);
    }
    if (settings.jobs <= 0) {
        // sysconf gives -1 when the count is not known; the maximum turns that into one worker.
        settings.jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    }
    return true;
}

// Turns the chosen ids into LevelInfo records, with moveLimits[i] belonging to levels[i]. Needs
// the level data to be loaded already. The first id without a level record ends it with a message
// and false.
bool readLevels(Settings& settings, std::vector<LevelReport::LevelInfo>& levels,
                std::vector<int>& moveLimits) {
    PrototypeDataManager* data = PrototypeDataManager::getInstance();
    // All levels are sorted by id, since this order becomes the order of the table and of the
    // chart's columns. A list given by flag keeps the user's order.
    if (settings.levelIds.empty()) {
        settings.levelIds = data->getAllDataEntityKeyIdsInTable("Level");
        std::sort(settings.levelIds.begin(), settings.levelIds.end());
    }
    for (int id : settings.levelIds) {
        auto* record = dynamic_cast<LevelData*>(data->getDataEntity("Level", id));
        if (!record) {
            std::fprintf(stderr, "orchard-sim report: no level %d in the data\n", id);
            return false;
        }
        LevelReport::LevelInfo info;
        info.id = id;
        info.kind = kindName(record->getLevelType());
        info.band = bandOf(settings.sources, id);
        info.unlockStar = record->getUnlockStar();
        // The text before the comma tells the kind of limit: "0,25" gives a move limit of 25,
        // "1,60" sets timeLimit and leaves moveLimit at 0. Other texts set neither.
        const std::string& limit = record->getLevelLimit();
        info.timeLimit = limit.rfind("1,", 0) == 0;
        info.moveLimit = limit.rfind("0,", 0) == 0 ? std::atoi(limit.c_str() + 2) : 0;
        std::istringstream stars(record->getStarScore());
        for (std::string score; std::getline(stars, score, ',');) {
            info.starScores.push_back(std::atoi(score.c_str()));
        }
        levels.push_back(info);
        moveLimits.push_back(info.moveLimit);
    }
    return true;
}

// The carriage return redraws the bar on the same terminal line. When stderr is no terminal, only
// the final state is printed, so a log file gets one line.
void showProgress(size_t done, size_t total, double seconds) {
    if (!isatty(STDERR_FILENO) && done != total) {
        return;
    }
    constexpr size_t kWidth = 40;
    // Whole characters of the bar: 50 of 200 plays fill 10 of 40. A total of 0 shows a full bar
    // and avoids the division.
    const size_t filled = total > 0 ? done * kWidth / total : kWidth;
    std::fprintf(stderr, "\r[%s%s] %zu/%zu plays, %.1f s", std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, ' ').c_str(), done, total, seconds);
    if (done == total) {
        std::fputc('\n', stderr);
    }
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

// The gate's verdict per level; true when every level passes.
bool checkGate(const LevelReport& report, bool wins) {
    bool pass = true;
    for (size_t l = 0; l < report.levels().size(); ++l) {
        int won = 0, maxShuffles = 0, withoutMove = 0;
        for (size_t b = 0; b < report.bots().size(); ++b) {
            const LevelReport::Stats s = report.stats(l, b);
            // Stats holds a rate, not the number of wins, so the count is computed back. The 0.5
            // rounds to the nearest number, as the cast alone would cut 0.29 * 100, which is
            // slightly under 29, down to 28. Wins are summed over the bots: one win by any of them
            // is enough.
            won += static_cast<int>(s.winRate * s.plays + 0.5);
            maxShuffles = std::max(maxShuffles, s.maxShuffles);
            withoutMove += s.firstBoardsWithoutMove;
        }
        const int id = report.levels()[l].id;
        if (wins && won == 0) {
            std::printf("GATE level %d: never won\n", id);
        }
        if (maxShuffles > kMaxShufflesPerPlay) {
            std::printf("GATE level %d: a play needed %d shuffles\n", id, maxShuffles);
        }
        if (withoutMove > 0) {
            std::printf("GATE level %d: %d first boards without a move\n", id, withoutMove);
        }
        // The loop goes on after a failure so that one run names every failing level, and a level
        // can print several lines.
        pass = pass && (!wins || won > 0) && maxShuffles <= kMaxShufflesPerPlay && withoutMove == 0;
    }
    return pass;
}

} // namespace

int runReportCommand(int argc, char** argv, const std::function<bool(const std::string&)>& load) {
    // Help comes before anything is read or loaded, so it works without level data.
    if (engine::CommandLine("orchard-sim report", argc, argv, 2).asksForHelp()) {
        std::printf("%s", kUsage);
        return 0;
    }
    Settings settings;
    std::string publish = "publish";
    std::vector<LevelReport::LevelInfo> levels;
    std::vector<int> moveLimits;
    if (!readSettings(argc, argv, settings, publish)) {
        return 2;
    }
    // The order matters: load() must bring in the data before readLevels() looks the levels up.
    if (!load(publish) || !readLevels(settings, levels, moveLimits)) {
        return 1;
    }
    // Thousands of plays: only errors are worth a line beside the progress bar.
    engine::setLogLevel(engine::LogLevel::Error);
    // One job per level, play and bot, so 3 levels, 200 plays and 2 bots make 1200. The seed
    // depends on level and play only, which gives every bot the same seed for the same play.
    std::vector<ReportRunner::Job> jobs;
    for (size_t l = 0; l < levels.size(); ++l) {
        for (int play = 0; play < settings.plays; ++play) {
            for (size_t b = 0; b < settings.bots.size(); ++b) {
                jobs.push_back({static_cast<int>(l), static_cast<int>(b), levels[l].id,
                                settings.kinds[b], ReportRunner::seedOf(levels[l].id, play),
                                levels[l].timeLimit ? settings.thinkSeconds : 0.0f});
            }
        }
    }
    LevelReport report(levels, settings.bots);
    const auto start = std::chrono::steady_clock::now();
    size_t done = 0;
    // The callback runs in this process, one sample at a time, so `report` and `done` need no
    // lock. With several workers the samples arrive in no fixed order; each carries its own level
    // and bot index.
    const bool ran = ReportRunner::run(jobs, moveLimits, settings.jobs, [&](const auto& sample) {
        report.add(sample);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // The increment stands in the first operand, so every sample is counted, while the bar is
        // redrawn only at each fiftieth and at the last.
        if (++done % 50 == 0 || done == jobs.size()) {
            showProgress(done, jobs.size(), spent.count());
        }
    });
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // The count is checked besides the result, so a report is never built from fewer plays than
    // were asked for.
    if (!ran || done != jobs.size()) {
        std::fprintf(stderr, "orchard-sim report: a worker failed (%zu of %zu plays)\n", done,
                     jobs.size());
        return 1;
    }
    std::printf("%s", report.table().c_str());
    std::printf("%zu plays of %zu levels on %d workers in %.1f s\n", jobs.size(), levels.size(),
                settings.jobs, spent.count());
    // The gate ends here: it prints its verdict and writes no report files.
    if (settings.gate) {
        return checkGate(report, settings.gateWins) ? 0 : 1;
    }
    // The result is not looked at because the folder may exist already; if it could not be made,
    // the first writeFile() fails and reports it. Only the last folder of the path is created.
    mkdir(settings.out.c_str(), 0755);
    if (!writeFile(settings.out + "/report.csv", report.csv()) ||
        !writeFile(settings.out + "/report.json", report.json()) ||
        !writeFile(settings.out + "/report.svg", report.svg())) {
        std::fprintf(stderr, "orchard-sim report: cannot write into %s\n", settings.out.c_str());
        return 1;
    }
    int outside = 0;
    for (size_t l = 0; l < levels.size(); ++l) {
        // Adds 1 for a level outside its band. Levels without a known band count as inside.
        outside += !report.isInBand(l);
    }
    std::printf("%d of %zu levels outside their band; report in %s/\n", outside, levels.size(),
                settings.out.c_str());
    return outside == 0 ? 0 : 1;
}
