// Desktop entry point: the shell opens the window (or runs headless with --headless) and
// drives the game's application object through start-up, background and foreground.
#include "app/desktop/DesktopGame.h"
#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopShell.h"

int main(int argc, char** argv) {
    int code = 0;
    {
        DesktopGame game;
        engine::DesktopShell shell(engine::ShellOptions::parse(argc, argv));
        code = shell.run(game);
    }
    engine::Director::destroyInstance();
    return code;
}
