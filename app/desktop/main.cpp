// Desktop entry point. Until the game has screens it runs the application's start-up and a
// few seconds of frames headless, and says so.
#include "EngineBackgroundMusic.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "game/core/AppDelegate.h"
#include "game/core/ProcessController.h"
#include "game/core/StartupPlaceholders.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    int frames = 180;
    std::string resources = ".";
    engine::Size window{720, 1280};
};

bool parseSize(const char* text, engine::Size& size) {
    int width = 0;
    int height = 0;
    if (std::sscanf(text, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        return false;
    }
    size = engine::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--headless") == 0) {
            continue; // The only mode until the screens land.
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--resources") == 0 && hasValue) {
            options.resources = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && hasValue &&
                   parseSize(argv[i + 1], options.window)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: orchard [--headless] [--frames N] [--resources DIR] "
                                 "[--size WIDTHxHEIGHT]\n");
            return false;
        }
    }
    return options.frames >= 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        return 2;
    }
    auto* director = engine::Director::getInstance();
    engine::FileUtils::getInstance()->setResourceRoot(options.resources);
    director->setFrameSize(options.window);

    std::printf("Orchard: no screens yet; running the start-up and %d headless frames.\n",
                options.frames);
    auto app = AppDelegate::createApplication();
    EngineBackgroundMusic music;
    app->setBackgroundMusic(&music);
    app->applicationDidFinishLaunching();
    const engine::Size& drawing = director->getWinSize();
    std::printf("Orchard: window %gx%g, drawing size %gx%g.\n", options.window.width,
                options.window.height, drawing.width, drawing.height);
    for (int i = 0; i < options.frames && !director->isEnding(); ++i) {
        director->mainLoop(static_cast<float>(director->getAnimationInterval()));
    }
    auto* launch = Process_NS::ProcessController::getInstance()->getCurrentProcessByProcessName(
        StartupPlaceholders::kLaunchProcessName);
    std::printf("Orchard: ran %llu frames (%.2f s of game time); launch process %s.\n",
                static_cast<unsigned long long>(director->getTotalFrames()),
                director->getTotalTime(),
                !launch               ? "missing"
                : launch->isRunning() ? "still running"
                                      : "ended");
    return 0;
}
