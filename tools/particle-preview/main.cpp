// particle-preview: runs particle systems from publish/effects/ on a dark board-coloured
// window and writes the frame at chosen moments, one PNG per system and moment.
#include "engine/anim/ParticleSystem.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/TextRenderer.h"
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

// Repeats in words the defaults that live in Options, parse and allSystems, so a change to any of
// them needs the same change here.
constexpr const char* kUsage =
    "Usage: particle-preview [--publish DIR] [--out DIR] [--at SECONDS]... [--sheet FILE]\n"
    "       [--check] [NAME.plist...]\n"
    "Draws each particle system of DIR/effects (default: publish/effects, every file but\n"
    "effects.plist) at the middle of a 360 x 640 window showing the 720 x 1280 design, and\n"
    "writes OUT/NAME-<ms>.png after each --at time (default 0.3 and 1.0 s). Endless emitters\n"
    "that are not grouped sweep a small circle so their trails show. With --check it fails\n"
    "when a system has no particle at any of the moments or none of its particles shows.\n"
    "--sheet also writes one contact sheet: a row per system, a column per moment, each\n"
    "tile the middle 480 x 480 design units with its name.\n"
    "Needs a display or SDL_VIDEODRIVER=offscreen.\n"
    "Example: particle-preview --out /tmp/fx --at 0.5 --check bubbleBreak.plist\n"
    "Exit codes: 0 drawn (and every system seen), 1 a system failed or a PNG could not be\n"
    "written, 2 wrong usage.\n";

// Filled by parse and only read afterwards. An empty names list means every system in the folder,
// and an empty sheet means no contact sheet.
struct Options {
    std::string publish = "publish";
    std::string out = "particle-preview";
    std::vector<float> moments;
    std::vector<std::string> names;
    std::string sheet;
    bool check = false;
};

// Shared by stage, which paints it behind the particles, and litPixels, which measures against it,
// so both follow a change made here.
const engine::Color4B kBackground{58, 42, 26, 255};

// Pixels that differ visibly from the background.
int litPixels(const engine::Image& image) {
    int lit = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // Pixels are packed with red in the top byte and alpha in the lowest; alpha plays no
            // part in the comparison.
            uint32_t p = image.getPixel(x, y);
            int dr = std::abs(int(p >> 24) - kBackground.r);
            int dg = std::abs(int((p >> 16) & 0xff) - kBackground.g);
            int db = std::abs(int((p >> 8) & 0xff) - kBackground.b);
            // The three channel differences are summed, so a faint tint over all channels counts
            // like a strong one in a single channel. Against 58, 42, 26 the pixel 66, 50, 34 gives
            // 8 + 8 + 8 = 24 and stays unlit, while 67, 50, 34 gives 25 and is lit.
            lit += dr + dg + db > 24 ? 1 : 0;
        }
    }
    return lit;
}

// The contact sheet: tiles of the middle of each frame, labelled.
class Sheet {
public:
    static constexpr int kTile = 240; // window pixels: 480 design units

    Sheet(int rows, int columns) : _image(columns * kTile, rows * kTile) {}

    void paste(int row, int column, const engine::Image& frame, const std::string& label) {
        // Centres the tile on the frame: for 360 x 640 pixels left is 180 - 120 = 60 and top is
        // 320 - 120 = 200. The frame must measure at least kTile both ways, or the reads below
        // would start outside it.
        int left = frame.getWidth() / 2 - kTile / 2;
        int top = frame.getHeight() / 2 - kTile / 2;
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                // The low byte is alpha; forcing it to 255 keeps the sheet opaque whatever alpha
                // the frame holds.
                _image.setPixel(column * kTile + x, row * kTile + y,
                                frame.getPixel(left + x, top + y) | 0xff);
            }
        }
        stamp(column * kTile + 4, row * kTile + 2, label);
    }

    bool save(const std::string& path) const { return _image.savePNG(path); }

private:
    // White text blended over the tile.
    void stamp(int left, int top, const std::string& text) {
        engine::TextStyle style;
        style.fontSize = 13;
        std::optional<engine::Image> glyphs =
            engine::TextRenderer::getInstance().render(style, text);
        // Without glyphs the tile just stays unlabelled; the sheet is still usable.
        if (!glyphs) {
            return;
        }
        // Clipped at the edges of the whole sheet, not of the tile. A long label can run into the
        // next column, whose own paste then covers the overrun.
        for (int y = 0; y < glyphs->getHeight() && top + y < _image.getHeight(); ++y) {
            for (int x = 0; x < glyphs->getWidth() && left + x < _image.getWidth(); ++x) {
                uint32_t a = glyphs->getPixel(x, y) & 0xff;
                uint32_t under = _image.getPixel(left + x, top + y);
                uint32_t mixed = 0xff;
                for (int shift : {24, 16, 8}) {
                    uint32_t c = (under >> shift) & 0xff;
                    // Blends towards white by the glyph's alpha: 0 keeps the channel and 255 makes
                    // it white. A channel of 58 under alpha 128 becomes (58 * 127 + 255 * 128) /
                    // 255 = 156.
                    mixed |= ((c * (255 - a) + 255 * a) / 255) << shift;
                }
                _image.setPixel(left + x, top + y, mixed);
            }
        }
    }

    engine::Image _image;
};

// Handles one argument, taking its value from the line where it has one. On false, parse prints
// the reason held by the line.
bool readArgument(engine::CommandLine& line, const std::string& arg, Options& options) {
    if (arg == "--check") {
        options.check = true;
        return true;
    }
    if (arg == "--publish") {
        return line.folder(arg, options.publish);
    }
    if (arg == "--sheet") {
        return line.outputFile(arg, options.sheet);
    }
    if (arg == "--out") {
        return line.text(arg, options.out);
    }
    if (arg == "--at") {
        float at = 0.0f;
        // The comma expression turns the void push_back into true, and && keeps a rejected number
        // out of the list. Repeated --at options add up in the order given.
        return line.number(arg, 0.001f, 60.0f, at) && (options.moments.push_back(at), true);
    }
    if (!arg.empty() && arg[0] != '-') {
        options.names.push_back(arg);
        return true;
    }
    return line.unknown(arg);
}

bool parse(engine::CommandLine& line, Options& options) {
    while (!line.atEnd()) {
        if (!readArgument(line, line.next(), options)) {
            std::fprintf(stderr, "%s (see --help)\n", line.error().c_str());
            return false;
        }
    }
    // The defaults apply only when no --at was given, so --at 0.5 alone yields one frame per
    // system, not three.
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
    // Directory iteration has no specified order; sorting keeps the processing order and the
    // sheet's rows the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Puts the named system into a fresh scene that replaces the previous one, so systems don't share
// a picture. The path is resolved through the search path main sets, which must be in place first.
engine::RefPtr<engine::ParticleSystem> stage(const std::string& name) {
    using namespace engine;
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create(kBackground).get());
    RefPtr<ParticleSystem> system = ParticleSystem::create("effects/" + name);
    // A fixed seed, so that repeated runs can be compared.
    system->setRandomSeed(7);
    system->setPosition(Vec2(360, 640));
    scene->addChild(system.get());
    SceneManager::getInstance()->replaceScene(scene);
    return system;
}

// Runs the system's frames from `time` up to `moment`.
void runUntil(engine::ParticleSystem& system, float& time, float moment) {
    using namespace engine;
    // Trails are left by emitters that move in play; grouped ones sit on a still fruit or gate.
    bool sweep = system.getDuration() == ParticleSystem::DURATION_INFINITY &&
                 system.getPositionType() != ParticleSystem::PositionType::GROUPED;
    const float dt = 1.0f / 60.0f;
    // The half-step margin absorbs rounding in the summed time. For 0.3 s, after 17 steps 0.283 +
    // 0.008 is still below 0.3, so an 18th runs; then 0.3 + 0.008 ends the loop even if the sum
    // fell slightly short.
    while (time + dt * 0.5f < moment) {
        if (sweep) {
            float angle = time * 2.0f;
            // A circle of radius 120 at 2 radians per second, one turn in about 3.14 s. It spans
            // 240 to 480 across, well inside the 120 to 600 that a sheet tile shows.
            system.setPosition(Vec2(360 + 120 * std::cos(angle), 640 + 120 * std::sin(angle)));
        }
        // A fixed step instead of the real clock keeps the simulated time independent of how fast
        // the machine draws.
        Director::getInstance()->mainLoop(dt);
        time += dt;
    }
}

// Stages one system and carries time across its moments, so the system runs on from one picture to
// the next instead of restarting. False means main counts it as failed.
bool preview(const std::string& name, int row, const Options& options,
             engine::DesktopWindow& window, Sheet* sheet) {
    engine::RefPtr<engine::ParticleSystem> system = stage(name);
    if (system->getTotalParticles() == 0) {
        std::fprintf(stderr, "particle-preview: %s gives no particles\n", name.c_str());
        return false;
    }
    // Drops the six characters of ".plist": bubbleBreak.plist gives bubbleBreak, and the picture
    // at 0.5 s is bubbleBreak-500.png.
    std::string stem = name.substr(0, name.size() - 6);
    float time = 0.0f;
    bool seen = false;
    bool drawn = false;
    for (size_t column = 0; column < options.moments.size(); ++column) {
        float moment = options.moments[column];
        runUntil(*system, time, moment);
        // Read before the swap, because a back buffer's contents are not guaranteed afterwards.
        std::optional<engine::Image> pixels = window.readPixels();
        window.swap();
        std::string ms = std::to_string(int(moment * 1000));
        std::string file = options.out + "/" + stem + "-" + ms + ".png";
        if (!pixels || !pixels->savePNG(file)) {
            std::fprintf(stderr, "particle-preview: cannot write %s\n", file.c_str());
            return false;
        }
        int lit = litPixels(*pixels);
        std::printf("%s (%d particles, %d pixels lit)\n", file.c_str(), system->getParticleCount(),
                    lit);
        // Both flags gather over all moments, so a short burst that is gone by 1.0 s still passes
        // if it showed at 0.3 s.
        seen = seen || system->getParticleCount() > 0;
        drawn = drawn || lit > 0;
        if (sheet) {
            sheet->paste(row, int(column), *pixels, stem + " " + ms + " ms");
        }
    }
    if (options.check && (!seen || !drawn)) {
        std::fprintf(stderr, "particle-preview: %s %s\n", name.c_str(),
                     seen ? "draws none of its particles" : "had no particle at any moment");
        return false;
    }
    return true;
}

} // namespace

// Checks arguments and folders before opening a window, then previews the systems one by one and
// saves the sheet last, once its tiles are pasted.
int main(int argc, char** argv) {
    Options options;
    engine::CommandLine line("particle-preview", argc, argv);
    if (line.asksForHelp()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!parse(line, options)) {
        return 2;
    }
    // Tested before the output folder is made, so a mistyped --publish leaves nothing behind;
    // allSystems also relies on the folder existing.
    if (!std::filesystem::is_directory(options.publish + "/effects")) {
        std::fprintf(stderr, "particle-preview: no %s/effects folder\n", options.publish.c_str());
        return 2;
    }
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(options.out, error);
    if (error) {
        std::fprintf(stderr, "particle-preview: --out %s: %s; nothing written\n",
                     options.out.c_str(), error.message().c_str());
        return 1;
    }
    engine::FileUtils::getInstance()->setSearchPaths({options.publish});
    engine::Director::getInstance()->setDesignResolutionSize(engine::Size(720, 1280));
    // Half the design size each way, so one window pixel covers two design units.
    auto window = engine::DesktopWindow::create("particle-preview", 360, 640, false);
    if (!window) {
        std::fprintf(stderr,
                     "particle-preview: no OpenGL ES window (try SDL_VIDEODRIVER=offscreen)\n");
        return 1;
    }
    // An empty first scene gives stage something to replace, even for the first system.
    engine::SceneManager::getInstance()->runWithScene(engine::Scene::create());
    std::vector<std::string> names =
        options.names.empty() ? allSystems(options.publish) : options.names;
    std::optional<Sheet> sheet;
    if (!options.sheet.empty()) {
        // Sized up front with a row for each name, so a system that fails early leaves its row
        // unpasted without shifting the others.
        sheet.emplace(int(names.size()), int(options.moments.size()));
    }
    int failures = 0;
    for (size_t row = 0; row < names.size(); ++row) {
        // A failure is only counted, so the remaining systems are still drawn.
        failures +=
            preview(names[row], int(row), options, *window, sheet ? &*sheet : nullptr) ? 0 : 1;
    }
    if (sheet && !sheet->save(options.sheet)) {
        std::fprintf(stderr, "particle-preview: cannot write %s\n", options.sheet.c_str());
        ++failures;
    }
    window.reset();
    engine::Director::destroyInstance();
    // The count is reduced to 0 or 1, since an exit status may keep only its low eight bits and
    // 256 failures would then read as success.
    return failures == 0 ? 0 : 1;
}
