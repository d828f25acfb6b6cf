// Desktop entry point. Until the game has screens this runs the engine headless for a few
// seconds of frames and says so.
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    int frames = 180;
    std::string resources = ".";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            resources = argv[++i];
        }
    }
    engine::FileUtils::getInstance()->setResourceRoot(resources);
    std::printf("Orchard: no screens yet; running %d headless frames of the engine.\n", frames);
    auto* director = engine::Director::getInstance();
    for (int i = 0; i < frames && !director->isEnding(); ++i) {
        director->mainLoop(1.0f / 60.0f);
    }
    std::printf("Orchard: ran %llu frames (%.2f s of game time).\n",
                static_cast<unsigned long long>(director->getTotalFrames()),
                director->getTotalTime());
    return 0;
}
