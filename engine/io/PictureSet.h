#pragma once

#include <string>
#include <vector>

namespace engine {

// Which pictures a window loads. The resource folder holds every generated picture at 2x (two
// pixels per design unit) and a copy at 1x in its "1x" folder; a window that shows the design
// at fewer than kTwoXFrom pixels per unit across takes the 1x copies, so it samples its
// textures at about one texel per pixel and holds a quarter of the texels. Decided once at
// start from the drawable's width; the desktop, Android and browser builds ask the same.
class PictureSet {
public:
    static constexpr const char* kOneXFolder = "1x";
    // Drawable pixels per design unit across from which the 2x pictures are loaded: 1008 pixels
    // for the 720 units of a portrait design, between the 720 that 1x fits and the 1440 of 2x.
    static constexpr float kTwoXFrom = 1.4f;

    // 1 or 2. An unknown size (0 or less) takes 2x, which is sharp everywhere.
    static int scaleFor(float drawableWidth, float designWidth);
    // The search paths that find `folder`'s pictures of that set: its 1x folder first for 1x.
    static std::vector<std::string> searchPaths(const std::string& folder, int scale);
};

} // namespace engine
