#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The desktop shell's command line.
struct ShellOptions {
    bool headless = false;
    bool fps = false;         // Logs the frames drawn in each second of the window's loop.
    int frames = -1;          // Run this many frames, then end (-1: until the window closes).
    std::string screenshot;   // PNG written after the last frame.
    std::optional<Size> size; // Window (screen) size in pixels.
    // The folder that holds "publish"; empty: looked for next to the program, then in the
    // source tree it was built from, then in the working folder.
    std::string resources;
    std::vector<std::string> errors;

    static ShellOptions parse(int argc, const char* const* argv);
    static const char* usage();
};

} // namespace engine
