// Desktop entry point: the shell runs the application in a window (or headless with
// --headless). Until the game's screens exist, the application is the engine showcase.
#include "app/desktop/ShowcaseApplication.h"
#include "engine/base/Director.h"
#include "engine/platform/desktop/DesktopShell.h"

int main(int argc, char** argv) {
    int code = 0;
    {
        ShowcaseApplication application;
        engine::DesktopShell shell(engine::ShellOptions::parse(argc, argv));
        code = shell.run(application);
    }
    engine::Director::destroyInstance();
    return code;
}
