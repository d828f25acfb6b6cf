// Desktop entry point: the shell opens the window (or runs headless with --headless) and
// drives the game's application object through start-up, background and foreground.
#include "app/desktop/Autopilot.h"
#include "app/desktop/BattleEntry.h"
#include "app/desktop/DesktopGame.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopShell.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "orchard: the game.\n"
    "usage: orchard [--showcase] [--autoplay] [battle options] [shell options]\n"
    "  --showcase     show the engine showcase instead of the game\n"
    "  --level ID     play that level at once (no launch flow)\n"
    "  --replay FILE  play a recorded battle back on screen\n"
    "  --speed X      run the game's clock X times as fast\n"
    "  --levels DIR   levels from DIR/levels.json and DIR/map/\n"
    "  --lessons      keep the level's lesson (--level)\n"
    "  --autoplay     a bot plays the game through the mouse\n"
    "  --advise       like --autoplay, but the page running the game (browser) makes the\n"
    "                 touches the bot decides on with the browser's own mouse\n"
    "  --shots DIR    with --autoplay: a screenshot of every stage\n"
    "  --wins N       with --autoplay: end on the map after N won battles (0: the first map)\n"
    "  --tour         with --autoplay: in a battle open the option bar, pause, go on, pause\n"
    "                 and leave the level; on the map press Escape, stay, Escape, leave\n"
    "  --version      the version\n"
    "  --help         this text\n"
    "example: orchard --level 10001 --speed 2 (or --replay replay.rep, or --autoplay --wins 1)\n"
    "exit codes: 0 ended normally, 1 the game or the battle could not start or a screenshot\n"
    "            could not be written, 2 wrong usage\n";

// The icon the desktop's menu shows, drawn from the same source (assets-src/desktop).
constexpr const char* kIconResource = "desktop/orchard-128.png";

} // namespace

static int runGame(int argc, char** argv);

// The last guard: memory refused where no reader checks for it ends the game with a line and
// exit 1 rather than an abort. The save is written atomically, so what was saved stays.
int main(int argc, char** argv) {
    try {
        return runGame(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "orchard: out of memory\n");
        return 1;
    }
}

static int runGame(int argc, char** argv) {
    // The program's own flags are taken out; the rest belongs to the shell.
    BattleEntryOptions battle = BattleEntryOptions::take(argc, argv);
    for (const auto& error : battle.errors) {
        std::fprintf(stderr, "orchard: %s\n", error.c_str());
    }
    if (!battle.errors.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    std::vector<const char*> shellArgs{argv[0]};
    DesktopGame::Mode mode = DesktopGame::Mode::Game;
    std::optional<Autopilot::Options> autoplay;
    std::string shots;
    int wins = -1;
    bool tour = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s%s\n", kUsage, engine::ShellOptions::usage());
            return 0;
        }
        if (arg == "--version") {
            std::printf("orchard %s\n", ORCHARD_VERSION);
            return 0;
        }
        if (arg == "--showcase") {
            mode = DesktopGame::Mode::Showcase;
        } else if (arg == "--autoplay" || arg == "--advise") {
            if (!autoplay) {
                autoplay.emplace();
            }
            autoplay->advise = autoplay->advise || arg == "--advise";
        } else if (arg == "--tour") {
            tour = true;
        } else if (arg == "--shots" && i + 1 < argc) {
            shots = argv[++i];
        } else if (arg == "--wins" && i + 1 < argc) {
            long long value = 0;
            if (!engine::CommandLine::parseInteger(argv[++i], 0, 1000, value)) {
                std::fprintf(stderr,
                             "orchard: %s wants a whole number from 0 to 1000, not '%s'\n%s",
                             arg.c_str(), argv[i], kUsage);
                return 2;
            }
            wins = static_cast<int>(value);
        } else {
            shellArgs.push_back(argv[i]);
        }
    }
    if (autoplay && !shots.empty()) {
        std::error_code error;
        std::filesystem::create_directories(shots, error);
        if (!std::filesystem::is_directory(shots)) {
            std::fprintf(stderr, "--shots: cannot make the folder '%s' (%s)\n", shots.c_str(),
                         error.message().c_str());
            return 1;
        }
    }
    if (autoplay) {
        autoplay->shotsFolder = shots;
        autoplay->wins = wins;
        autoplay->tour = tour;
        autoplay->speed = battle.speed;
    } else if (!shots.empty() || wins >= 0 || tour) {
        std::fprintf(stderr, "orchard: --shots, --wins and --tour work with --autoplay only\n%s",
                     kUsage);
        return 2;
    }
    if (battle.help) {
        std::printf("%s%s\n", kUsage, engine::ShellOptions::usage());
        return 0;
    }
    int code = 0;
    {
        // On the heap: in the browser run() hands the loop to the page and never returns, and
        // main's stack is reused while the game goes on.
        auto game = std::make_unique<DesktopGame>(mode, battle);
        game->setAutoplay(autoplay);
        auto shell = std::make_unique<engine::DesktopShell>(
            engine::ShellOptions::parse(static_cast<int>(shellArgs.size()), shellArgs.data()));
        shell->setProcessEndsAfterRun(true);
        shell->setIconResource(kIconResource);
        code = shell->run(*game);
    }
    engine::Director::destroyInstance();
    return code;
}
