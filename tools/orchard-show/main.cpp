// orchard-show: one screen of the game on the window, for a look or a screenshot.
#include "ScreenShow.h"
#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopShell.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void usage() {
    std::printf("orchard-show: one screen of the game, without playing up to it.\n"
                "usage: orchard-show [SCREEN] [--level ID] [--stars N] [--energy N] "
                "[shell options]\n"
                "  SCREEN      map (the default) or a panel: %s\n"
                "  --level ID  the level the screen is about (10001); the map scrolls to it,\n"
                "              the levels before it are won, it is open\n"
                "  --stars N   stars of the won levels (3)\n"
                "  --energy N  the player's energy (10)\n"
                "example: orchard-show Success --level 10003 --size 720x1280 --frames 120 "
                "--screenshot success.png\n%s\n",
                ScreenShow::panelNames(), engine::ShellOptions::usage());
}

bool number(const char* text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!text[0] || *end) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    ScreenShow::Request request;
    std::vector<const char*> shellArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        }
        int* target = arg == "--level"    ? &request.level
                      : arg == "--stars"  ? &request.stars
                      : arg == "--energy" ? &request.energy
                                          : nullptr;
        if (target) {
            if (i + 1 >= argc || !number(argv[i + 1], *target)) {
                std::fprintf(stderr, "orchard-show: %s needs a number (see --help)\n", arg.c_str());
                return 2;
            }
            ++i;
        } else if (arg[0] != '-' && ScreenShow::isKnownScreen(arg)) {
            request.screen = arg;
        } else if (arg[0] != '-') {
            std::fprintf(stderr, "orchard-show: no screen '%s' (see --help)\n", arg.c_str());
            return 2;
        } else {
            shellArgs.push_back(argv[i]);
            // The shell's flags with a value.
            if ((arg == "--frames" || arg == "--screenshot" || arg == "--size" ||
                 arg == "--resources") &&
                i + 1 < argc) {
                shellArgs.push_back(argv[++i]);
            }
        }
    }
    int code = 0;
    {
        ScreenShow show(request);
        engine::DesktopShell shell(
            engine::ShellOptions::parse(static_cast<int>(shellArgs.size()), shellArgs.data()));
        code = shell.run(show);
    }
    engine::Director::destroyInstance();
    return code;
}
