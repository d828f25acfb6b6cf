#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// What a layout may ask for before it is built. The widgets it declares turn into objects,
// pictures and text textures whose memory follows the numbers in the file, so a damaged file
// could ask for more than the device has; the shipped layouts stay far below these (at most
// 78 widgets, sides of 1280 units, fonts of 40, texts of 120 bytes, files of 22 KB).
struct LayoutLimits {
    static constexpr size_t kMaxFileBytes = size_t(1) << 20;
    static constexpr int kMaxWidgets = 4096;
    // A widget's size, a text's area, a scroll view's inner size and an atlas cell, per side.
    static constexpr double kMaxExtent = 4096;
    static constexpr double kMaxFontSize = 512;
    static constexpr size_t kMaxTextBytes = 4096;

    // The first thing in the widget tree under `root` that is over a limit, described for
    // the log ("widget 'node/title': key 'fontSize' is 9000, over 512"); none when the tree
    // fits. Looks no deeper than the reader builds.
    static std::optional<std::string> findExcess(const rapidjson::Value& root);
};

} // namespace engine
