#pragma once

// Where the game's resources are looked up.
class ResPath {
public:
    static constexpr const char* kResourceFolder = "publish";

    // The search path list becomes the resource folder, so every relative resource name is
    // found under it; a window too small for the 2x pictures finds their 1x copies first
    // (engine::PictureSet), chosen from the drawing surface's width against the design's.
    static void setResFindPath();
    // The picture scale the last setResFindPath chose (1 or 2).
    static int getPictureScale();
};
