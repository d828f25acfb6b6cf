/*
 * Turns the command line into a ShellOptions. Mistakes are collected as messages in errors rather
 * than ending the parse, and the caller decides what to do with them. Rules that involve several
 * options, and the default frame counts, are applied after the loop, so the order of the arguments
 * does not matter to them.
 */
#include "engine/platform/desktop/ShellOptions.h"

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
bool parseSize(const std::string& text, Size& out) {
    int w = 0, h = 0;
    char x = 0;
    char extra = 0;
    // The fourth field catches trailing text: "720x1280" fills three fields and passes,
    // "720x1280p" fills four and "720x" two, and both are refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) {
        return false;
    }
    if (w < 16 || h < 16 || w > 16384 || h > 16384) {
        return false;
    }
    out = Size(float(w), float(h));
    return true;
}

bool parseCount(const std::string& text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // An empty text needs its own test, since strtol then stops at the terminator as if all had
    // been read. The upper limit keeps the value within an int; on failure out is left alone.
    if (text.empty() || *end != '\0' || value < 0 || value > 100000000) {
        return false;
    }
    out = int(value);
    return true;
}
} // namespace

const char* ShellOptions::usage() {
    return "options: --headless  --frames N  --screenshot FILE.png  --size WxH  --resources DIR";
}

ShellOptions ShellOptions::parse(int argc, const char* const* argv) {
    ShellOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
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
    // A screenshot is taken at the last frame, so an open-ended run would never write one.
    if (!options.screenshot.empty() && options.frames < 0) {
        options.frames = 60;
    }
    // Nothing can close a headless run from outside the game, so it gets a limit unless --frames
    // gave one.
    if (options.headless && options.frames < 0) {
        options.frames = 180;
    }
    return options;
}

} // namespace engine
