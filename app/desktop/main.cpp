// Desktop entry point: the shell opens the window (or runs headless with --headless) and
// drives the game's application object through start-up, background and foreground.
#include "app/desktop/BattleEntry.h"
#include "app/desktop/DesktopGame.h"
#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopShell.h"

#include <cstdio>

int main(int argc, char** argv) {
    BattleEntryOptions battle = BattleEntryOptions::take(argc, argv);
    if (battle.help) {
        std::printf("usage: orchard [options]\n  %s\n  %s\n", engine::ShellOptions::usage(),
                    BattleEntryOptions::usage());
        return 0;
    }
    for (const auto& error : battle.errors) {
        std::fprintf(stderr, "orchard: %s\n", error.c_str());
    }
    if (!battle.errors.empty()) {
        std::fprintf(stderr, "%s\n", BattleEntryOptions::usage());
        return 2;
    }
    int code = 0;
    {
        DesktopGame game(battle);
        engine::DesktopShell shell(engine::ShellOptions::parse(argc, argv));
        code = shell.run(game);
    }
    engine::Director::destroyInstance();
    return code;
}
