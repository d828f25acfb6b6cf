// orchard-show: one screen of the game on the window, for a look or a screenshot.
#include "ScreenShow.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopShell.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void usage() {
    std::printf("orchard-show: one screen of the game, without playing up to it.\n"
                "usage: orchard-show [SCREEN] [--level ID] [--stars N] [--energy N] "
                "[shell options]\n"
                "  SCREEN      map (the default), story, or a panel: %s\n"
                "  --level ID  the level the screen is about (10001); the map scrolls to it,\n"
                "              the levels before it are won, it is open\n"
                "  --stars N   stars of the won levels (3)\n"
                "  --energy N  the player's energy (10)\n"
                "example: orchard-show Success --level 10003 --size 720x1280 --frames 120 "
                "--screenshot success.png\n%s\n",
                ScreenShow::panelNames(), engine::ShellOptions::usage());
}

// The screen's own numbers; anything else is the shell's (or wrong).
bool readNumber(engine::CommandLine& line, const std::string& flag, ScreenShow::Request& request,
                bool& known) {
    // The result and the flag answer different questions. False means that one of these flags had
    // a bad value; true with known unset means that the flag belongs to someone else and nothing
    // was consumed.
    known = true;
    if (flag == "--level") {
        return line.integer(flag, 1, 99999, request.level);
    }
    if (flag == "--stars") {
        return line.integer(flag, 0, 3, request.stars);
    }
    if (flag == "--energy") {
        return line.integer(flag, 0, 1000, request.energy);
    }
    known = false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    ScreenShow::Request request;
    // The shell parses its own argument list, which starts with the program name just as argv
    // does.
    std::vector<const char*> shellArgs{argv[0]};
    engine::CommandLine line("orchard-show", argc, argv);
    if (line.asksForHelp()) {
        usage();
        return 0;
    }
    while (!line.atEnd()) {
        const std::string arg = line.next();
        bool known = false;
        if (!readNumber(line, arg, request, known)) {
            std::fprintf(stderr, "%s (see --help)\n", line.error().c_str());
            return 2;
        }
        if (known) {
            continue;
        }
        if (arg[0] != '-' && !ScreenShow::isKnownScreen(arg)) {
            std::fprintf(stderr, "orchard-show: no screen '%s' (see --help)\n", arg.c_str());
            return 2;
        }
        if (arg[0] != '-') {
            // A later screen name replaces an earlier one.
            request.screen = arg;
            continue;
        }
        // The pointer is taken from argv because arg dies at the end of this pass, while the list
        // is read after the loop. After next(), the argument just read sits one before position().
        shellArgs.push_back(argv[line.position() - 1]);
        // The shell's flags with a value.
        if ((arg == "--frames" || arg == "--screenshot" || arg == "--size" ||
             arg == "--resources") &&
            !line.atEnd()) {
            // The value is consumed together with its flag. Otherwise the 120 of "--frames 120"
            // would be taken for a screen name on the next pass and rejected.
            line.next();
            shellArgs.push_back(argv[line.position() - 1]);
        }
    }
    // The inner block makes the shell and then the show go away before the Director is destroyed,
    // because the show's destructor still uses the Director's scheduler.
    int code = 0;
    {
        ScreenShow show(request);
        engine::DesktopShell shell(
            engine::ShellOptions::parse(static_cast<int>(shellArgs.size()), shellArgs.data()));
        shell.setProcessEndsAfterRun(true);
        code = shell.run(show);
    }
    engine::Director::destroyInstance();
    return code;
}
