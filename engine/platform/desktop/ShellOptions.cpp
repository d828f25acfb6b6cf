/*
 * Turns the program's arguments into a ShellOptions in one pass, then settles the choices that
 * depend on several options together. Bad input does not stop the pass: each problem adds a
 * message to `errors`, the field keeps its earlier value, and the caller decides what to do.
 */
#include "engine/platform/desktop/ShellOptions.h"

#include "engine/base/CommandLine.h"

namespace engine {

namespace {
bool parseSize(const std::string& text, Size& out) {
    int w = 0, h = 0;
    if (!CommandLine::parseSize(text, 16, 16384, w, h)) {
        return false;
    }
    out = Size(float(w), float(h));
    return true;
}

bool parseCount(const std::string& text, int& out) {
    long long value = 0;
    // The upper bound fits an int, so the cast below loses nothing.
    if (!CommandLine::parseInteger(text, 0, 100000000, value)) {
        return false;
    }
    out = int(value);
    return true;
}
} // namespace

const char* ShellOptions::usage() {
    return "options: --headless  --frames N  --screenshot FILE.png  --size WxH  --resources DIR  "
           "--fps";
}

ShellOptions ShellOptions::parse(int argc, const char* const* argv) {
    ShellOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that needs a value but comes last fails its test below and is reported as
        // unknown. Otherwise the next argument is taken as the value, whatever it looks like.
        bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && hasValue) {
            if (!parseCount(argv[++i], options.frames)) {
                options.errors.push_back("--frames wants a whole number, not '" +
                                         std::string(argv[i]) + "'");
            }
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--size" && hasValue) {
            Size size;
            if (parseSize(argv[++i], size)) {
                options.size = size;
            } else {
                options.errors.push_back("--size wants WIDTHxHEIGHT, not '" + std::string(argv[i]) +
                                         "'");
            }
        } else if (arg == "--fps") {
            options.fps = true;
        } else if (arg == "--resources" && hasValue) {
            options.resources = argv[++i];
        } else {
            options.errors.push_back("unknown option '" + arg + "'");
        }
    }
    if (options.headless && !options.screenshot.empty()) {
        options.errors.push_back("--screenshot needs a window; without a display use "
                                 "SDL_VIDEODRIVER=offscreen instead of --headless");
    }
    // A negative count means that --frames gave none, so an explicit 0 is kept. A screenshot needs
    // a run that ends, since it is written after the last frame.
    if (!options.screenshot.empty() && options.frames < 0) {
        options.frames = 60;
    }
    // 180 frames at the headless delta of 1/60 s are three seconds of application time.
    if (options.headless && options.frames < 0) {
        options.frames = 180;
    }
    return options;
}

} // namespace engine
