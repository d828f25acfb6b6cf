// particle-preview: runs particle systems from publish/effects/ on a dark board-coloured
// window and writes the frame at chosen moments, one PNG per system and moment.
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: particle-preview [--publish DIR] [--out DIR] [--at SECONDS]... [NAME.plist...]\n"
    "Draws each particle system of DIR/effects (default: publish/effects, every file but\n"
    "effects.plist) at the middle of a 360 x 640 window showing the 720 x 1280 design, and\n"
    "writes OUT/NAME-<ms>.png after each --at time (default 0.3 and 1.0 s). Emitters that\n"
    "run forever sweep a small circle so trails show. Needs a display or\n"
    "SDL_VIDEODRIVER=offscreen.\n";

struct Options {
    std::string publish = "publish";
    std::string out = "particle-preview";
    std::vector<float> moments;
    std::vector<std::string> names;
};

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
        } else if (arg == "--at" && hasValue) {
            char* end = nullptr;
            float at = std::strtof(argv[++i], &end);
            if (*end != '\0' || !(at > 0.0f) || at > 60.0f) {
                std::fprintf(stderr, "particle-preview: --at wants seconds from 0 to 60\n");
                return false;
            }
            options.moments.push_back(at);
        } else if (!arg.empty() && arg[0] != '-') {
            options.names.push_back(arg);
        } else {
            std::fprintf(stderr, "particle-preview: unknown option %s\n%s", arg.c_str(), kUsage);
            return false;
        }
    }
    if (options.moments.empty()) {
        options.moments = {0.3f, 1.0f};
    }
    return true;
}

std::vector<std::string> allSystems(const std::string& publish) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(publish + "/effects")) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".plist" && name != "effects.plist") {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool preview(const std::string& name, const Options& options, engine::DesktopWindow& window) {
    using namespace engine;
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(58, 42, 26, 255)).get());
    RefPtr<ParticleSystem> system = ParticleSystem::create("effects/" + name);
    if (system->getTotalParticles() == 0) {
        std::fprintf(stderr, "particle-preview: %s gives no particles\n", name.c_str());
        return false;
    }
    system->setRandomSeed(7);
    system->setPosition(Vec2(360, 640));
    scene->addChild(system.get());
    SceneManager::getInstance()->replaceScene(scene);
    bool endless = system->getDuration() == ParticleSystem::DURATION_INFINITY;
    const float dt = 1.0f / 60.0f;
    float time = 0.0f;
    for (float moment : options.moments) {
        while (time + dt * 0.5f < moment) {
            if (endless) {
                // A slow circle, so trails and grouped emitters both show how they move.
                float angle = time * 2.0f;
                system->setPosition(Vec2(360 + 120 * std::cos(angle), 640 + 120 * std::sin(angle)));
            }
            Director::getInstance()->mainLoop(dt);
            time += dt;
        }
        std::optional<Image> pixels = window.readPixels();
        window.swap();
        std::string stem = name.substr(0, name.size() - 6);
        std::string file =
            options.out + "/" + stem + "-" + std::to_string(int(moment * 1000)) + ".png";
        if (!pixels || !pixels->savePNG(file)) {
            std::fprintf(stderr, "particle-preview: cannot write %s\n", file.c_str());
            return false;
        }
        std::printf("%s (%d particles)\n", file.c_str(), system->getParticleCount());
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    if (!std::filesystem::is_directory(options.publish + "/effects")) {
        std::fprintf(stderr, "particle-preview: no %s/effects folder\n", options.publish.c_str());
        return 2;
    }
    std::filesystem::create_directories(options.out);
    engine::FileUtils::getInstance()->setSearchPaths({options.publish});
    engine::Director::getInstance()->setDesignResolutionSize(engine::Size(720, 1280));
    auto window = engine::DesktopWindow::create("particle-preview", 360, 640, false);
    if (!window) {
        std::fprintf(stderr,
                     "particle-preview: no OpenGL ES window (try SDL_VIDEODRIVER=offscreen)\n");
        return 1;
    }
    engine::SceneManager::getInstance()->runWithScene(engine::Scene::create());
    std::vector<std::string> names =
        options.names.empty() ? allSystems(options.publish) : options.names;
    int failures = 0;
    for (const std::string& name : names) {
        failures += preview(name, options, *window) ? 0 : 1;
    }
    window.reset();
    engine::Director::destroyInstance();
    return failures == 0 ? 0 : 1;
}
