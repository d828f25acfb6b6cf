// Desktop entry point: the shell opens the window (or runs headless with --headless) and
// drives the game's application object through start-up, background and foreground.
#include "app/desktop/Autopilot.h"
#include "app/desktop/DesktopGame.h"
#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopShell.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "orchard: the game.\n"
                               "usage: orchard [--showcase] [shell options]\n"
                               "  --showcase   show the engine showcase instead of the game\n"
                               "  --help       this text\n";

} // namespace

int main(int argc, char** argv) {
    // The program's own flags are taken out; the rest belongs to the shell.
    std::vector<const char*> shellArgs{argv[0]};
    DesktopGame::Mode mode = DesktopGame::Mode::Game;
    std::optional<Autopilot::Options> autoplay;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s%s\n", kUsage, engine::ShellOptions::usage());
            return 0;
        }
        if (arg == "--showcase") {
            mode = DesktopGame::Mode::Showcase;
        } else if (arg == "--autoplay") {
            autoplay.emplace();
        } else if (arg == "--shots" && i + 1 < argc) {
            shots = argv[++i];
        } else {
            shellArgs.push_back(argv[i]);
        }
    }
    if (autoplay) {
        autoplay->shotsFolder = shots;
    } else if (!shots.empty()) {
        std::fprintf(stderr, "--shots works with --autoplay only\n%s", kUsage);
        return 2;
    }
    int code = 0;
    {
        DesktopGame game(mode);
        game.setAutoplay(autoplay);
        engine::DesktopShell shell(
            engine::ShellOptions::parse(static_cast<int>(shellArgs.size()), shellArgs.data()));
        code = shell.run(game);
    }
    engine::Director::destroyInstance();
    return code;
}
