// asset-sheet: draws a contact sheet of the resource folder into one PNG: every picture,
// every skeletal movement as a film strip and every layout at design size.
#include "ContactSheet.h"

#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: asset-sheet [--publish DIR] [--out FILE.png] [--width PIXELS] [--frames N]\n"
    "                   [SECTION...]\n"
    "Draws a contact sheet of the resource folder DIR (default: publish) into FILE.png\n"
    "(default: asset-sheet.png), one design unit per pixel: every picture (those larger than\n"
    "480 units scaled down to fit), every movement of every .ExportJson as a film strip of N\n"
    "frames (default 8, first to last) and every layout of ui/ at design size. SECTION is\n"
    "pictures, animations or layouts (default: all three). Needs a display or\n"
    "SDL_VIDEODRIVER=offscreen.\n"
    "Example: asset-sheet --out /tmp/sheet.png animations\n";

constexpr int kTile = 1024;

struct Options {
    std::string publish = "publish";
    std::string out = "asset-sheet.png";
    ContactSheet::Options sheet;
    std::vector<std::string> sections;
};

bool wholeNumber(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || parsed < low || parsed > high) {
        return false;
    }
    value = int(parsed);
    return true;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--publish" && hasValue) {
            options.publish = argv[++i];
        } else if (arg == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--width" && hasValue) {
            if (!wholeNumber(argv[++i], 800, 8192, options.sheet.width)) {
                std::fprintf(stderr, "asset-sheet: --width wants 800 to 8192 pixels\n");
                return false;
            }
        } else if (arg == "--frames" && hasValue) {
            if (!wholeNumber(argv[++i], 1, 32, options.sheet.framesPerStrip)) {
                std::fprintf(stderr, "asset-sheet: --frames wants 1 to 32\n");
                return false;
            }
        } else if (arg == "pictures" || arg == "animations" || arg == "layouts") {
            options.sections.push_back(arg);
        } else {
            std::fprintf(stderr, "asset-sheet: unknown argument %s\n%s", arg.c_str(), kUsage);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    if (!std::filesystem::is_directory(options.publish)) {
        std::fprintf(stderr, "asset-sheet: no folder %s\n", options.publish.c_str());
        return 2;
    }
    std::string publish = std::filesystem::absolute(options.publish).string();
    engine::FileUtils::getInstance()->setSearchPaths({publish});
    engine::Director::getInstance()->setDesignResolutionSize(engine::Size(kTile, kTile));
    auto window = engine::DesktopWindow::create("asset-sheet", kTile, kTile, false);
    if (!window) {
        std::fprintf(stderr, "asset-sheet: no OpenGL ES window (try SDL_VIDEODRIVER=offscreen)\n");
        return 1;
    }
    int status = 0;
    {
        ContactSheet sheet = ContactSheet::build(publish, options.sheet, options.sections);
        auto scene = engine::Scene::create();
        scene->addChild(sheet.getRoot());
        engine::SceneManager::getInstance()->runWithScene(scene);
        auto image = sheet.render(kTile, [&](int, int) {
            engine::Director::getInstance()->mainLoop(0.0f);
            auto pixels = window->readPixels();
            window->swap();
            return pixels;
        });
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
