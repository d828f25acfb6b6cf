// orchard-sim: plays battles headless with a bot, or plays a recording back, and prints one
// JSON line of results.
//
//   orchard-sim play LEVEL [--seed S] [--bot random|greedy|strong] [--record FILE] [--runs N]
//   orchard-sim replay FILE [--seed S]
//   orchard-sim report [--plays N] [--bot B] [--levels LIST] ... (see orchard-sim report --help)
//
// Battles are played on the level of that id from "data/Prototype.data" and "map/<id>.tmx"
// in the resource folder (--publish DIR, default "publish"). --levels DIR plays the levels of
// a folder holding "levels.json" (the data tables as JSON) and "map/" instead, such as the
// test fixture levels; --generated plays the level made in code (GeneratedLevelRules: a full
// 9 x 9 board, 25 moves). --think SECONDS is the bot's frame time before each move (2).
#include "ReportCommand.h"
#include "SimBattle.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/data/PrototypeDataManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

int usage() {
    std::fprintf(stderr, "usage: orchard-sim play LEVEL [--seed S] [--bot random|greedy|strong] "
                         "[--record FILE] [--runs N] [--think SECONDS] [--publish DIR] "
                         "[--levels DIR] [--generated]\n"
                         "       orchard-sim replay FILE [--seed S] [--publish DIR] [--levels DIR] "
                         "[--generated]\n"
                         "       orchard-sim report --help\n");
    return 2;
}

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
    auto json = engine::FileUtils::readFile(levels + "/levels.json");
    if (!json) {
        std::fprintf(stderr, "orchard-sim: no %s/levels.json\n", levels.c_str());
        return false;
    }
    files->setSearchPaths({levels, publish});
    PrototypeDataManager::getInstance()->loadFromJsonString(*json);
    return true;
}

struct Summary {
    int runs = 0;
    int won = 0;
    long long score = 0;
    long long moves = 0;
    long long frames = 0;
};

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h") {
        usage();
        return 0;
    }
    if (command == "report") {
        engine::PoolScope pool;
        return runReportCommand(argc, argv, [](const std::string& publish) {
            if (!loadLevels(publish, "")) {
                return false;
            }
            BattleFlowSteps::registerSteps();
            return true;
        });
    }
    if (argc < 3) {
        return usage();
    }
    SimBattle::Options options;
    int runs = 0;
    std::string publish = "publish";
    if (command == "play") {
        options.levelId = std::atoi(argv[2]);
    } else if (command == "replay") {
        options.replayFile = argv[2];
    } else {
        return usage();
    }
    std::string levels;
    for (int i = 3; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--generated") {
            options.generated = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) {
            return usage();
        }
        ++i;
        if (flag == "--seed") {
            options.seed = std::atol(value);
        } else if (flag == "--bot") {
            if (!SimBattle::botByName(value, options.bot)) {
                std::fprintf(stderr, "orchard-sim: unknown bot %s (random, greedy, strong)\n",
                             value);
                return 2;
            }
        } else if (flag == "--record") {
            options.recordFile = value;
        } else if (flag == "--runs") {
            runs = std::atoi(value);
        } else if (flag == "--publish") {
            publish = value;
        } else if (flag == "--think") {
            options.thinkSeconds = static_cast<float>(std::atof(value));
        } else if (flag == "--levels") {
            levels = value;
        } else {
            return usage();
        }
    }
    engine::PoolScope pool;
    if (!options.generated && !loadLevels(publish, levels)) {
        return 1;
    }
    if (options.generated) {
        engine::FileUtils::getInstance()->setSearchPaths({publish});
    }
    BattleFlowSteps::registerSteps();
    if (runs <= 0) {
        const SimBattle::Result result = SimBattle(options).play();
        std::printf("%s\n", result.toJson().c_str());
        return result.result == "no level" ? 1 : 0;
    }
    Summary summary;
    const long firstSeed = options.seed;
    for (int run = 0; run < runs; ++run) {
        options.seed = firstSeed + run;
        SimBattle::Result result = SimBattle(options).play();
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
    return 0;
}
