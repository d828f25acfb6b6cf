// asset-sheet: draws a contact sheet of the resource folder into one PNG: every picture,
// every skeletal movement as a film strip and every layout at design size.
#include "ContactSheet.h"

#include "engine/base/CommandLine.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: asset-sheet [--publish DIR] [--out FILE.png] [--width PIXELS] [--frames N]\n"
    "                   [SECTION...]\n"
    "Draws a contact sheet of the resource folder DIR (default: publish) into FILE.png\n"
    "(default: asset-sheet.png), one design unit per pixel, PIXELS wide (default 3700):\n"
    "every picture (those larger than 480 units scaled down to fit), every movement of every\n"
    ".ExportJson as a film strip of N frames (default 8, first to last) and every layout of\n"
    "ui/ at design size. SECTION is pictures, animations or layouts (default: all three).\n"
    "Needs a display or SDL_VIDEODRIVER=offscreen.\n"
    "Example: asset-sheet --out /tmp/sheet.png animations\n"
    "Exit codes: 0 written, 1 no window or the PNG could not be written, 2 wrong usage.\n";

// Used alike for the design resolution, the window and the tiles given to render(). They must stay
// equal, so that one design unit is one pixel and showTile() lines up with what is read back.
constexpr int kTile = 1024;

// The initial values hold for arguments not given; empty sections make build() add all three.
struct Options {
    std::string publish = "publish";
    std::string out = "asset-sheet.png";
    ContactSheet::Options sheet;
    std::vector<std::string> sections;
};

// Takes one argument, plus its value where it has one, from the line. False means it was refused,
// and parse() then prints the reason from line.error().
bool readArgument(engine::CommandLine& line, const std::string& arg, Options& options) {
    if (arg == "--publish") {
        return line.folder(arg, options.publish);
    }
    if (arg == "--out") {
        return line.outputFile(arg, options.out);
    }
    if (arg == "--width") {
        return line.integer(arg, 800, 8192, options.sheet.width);
    }
    // With 1, each strip shows just frame 0 of its movement.
    if (arg == "--frames") {
        return line.integer(arg, 1, 32, options.sheet.framesPerStrip);
    }
    // Section words add up, so several can be given in one call.
    if (arg == "pictures" || arg == "animations" || arg == "layouts") {
        options.sections.push_back(arg);
        return true;
    }
    return line.unknown(arg);
}

// Stops at the first refused argument; main() then exits with 2 before opening a window.
bool parse(engine::CommandLine& line, Options& options) {
    while (!line.atEnd()) {
        if (!readArgument(line, line.next(), options)) {
            std::fprintf(stderr, "%s (see --help)\n", line.error().c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    engine::CommandLine line("asset-sheet", argc, argv);
    if (line.asksForHelp()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!parse(line, options)) {
        return 2;
    }
    if (!std::filesystem::is_directory(options.publish)) {
        std::fprintf(stderr, "asset-sheet: no folder %s (see --publish)\n",
                     options.publish.c_str());
        return 2;
    }
    std::string publish = std::filesystem::absolute(options.publish).string();
    // Must come before build(), which loads files by names relative to this folder.
    engine::FileUtils::getInstance()->setSearchPaths({publish});
    engine::Director::getInstance()->setDesignResolutionSize(engine::Size(kTile, kTile));
    auto window = engine::DesktopWindow::create("asset-sheet", kTile, kTile, false);
    if (!window) {
        std::fprintf(stderr, "asset-sheet: no OpenGL ES window (try SDL_VIDEODRIVER=offscreen)\n");
        return 1;
    }
    int status = 0;
    {
        // The inner block drops the references to sheet, scene and image before the window and the
        // Director are taken down.
        ContactSheet sheet = ContactSheet::build(publish, options.sheet, options.sections);
        auto scene = engine::Scene::create();
        scene->addChild(sheet.getRoot());
        // The scene must be running before render(), because each tile is drawn by a turn of the
        // main loop.
        engine::SceneManager::getInstance()->runWithScene(scene);
        // The tile position goes unused, since render() has already moved the root with
        // showTile(). A time step of 0 keeps the figures on their chosen frames. Pixels are read
        // before swap(), as the back buffer's contents are not guaranteed afterwards.
        auto image = sheet.render(kTile, [&](int, int) {
            engine::Director::getInstance()->mainLoop(0.0f);
            auto pixels = window->readPixels();
            window->swap();
            return pixels;
        });
        // A failed render and a failed save end alike: the test for an image comes first, so
        // savePNG() is not called without one.
        if (!image || !image->savePNG(options.out)) {
            std::fprintf(stderr, "asset-sheet: cannot write %s\n", options.out.c_str());
            status = 1;
        } else {
            std::printf("%s: %d x %d, %zu cells\n", options.out.c_str(), image->getWidth(),
                        image->getHeight(), sheet.getCells().size());
        }
    }
    window.reset();
    engine::Director::destroyInstance();
    return status;
}
