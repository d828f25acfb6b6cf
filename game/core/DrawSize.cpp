/*
 * Parses a design size from text and enlarges one of its sides until it matches the window's
 * aspect ratio.
 */
#include "game/core/DrawSize.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <cstdio>

engine::Size getDrawSizeByDesignSize(const engine::Size& design) {
    const engine::Size& screen = engine::Director::getInstance()->getFrameSize();
    // Written as a negated test so that a NaN side also lands here.
    if (!(screen.width > 0.0f && screen.height > 0.0f && design.width > 0.0f &&
          design.height > 0.0f)) {
        // A ratio of an empty size would be infinite or undefined.
        ORCHARD_LOGW("main", "no aspect ratio for window %gx%g and design %gx%g; design kept",
                     screen.width, screen.height, design.width, design.height);
        return design;
    }
    float r = screen.width / screen.height;
    float d = design.width / design.height;
    // The design is relatively wider than the window: width stays, height grows.
    if (d > r) {
        return {design.width, design.width / r};
    }
    // The opposite case: 720x1280 on a 1536x2048 window (ratio 0.75) becomes 960x1280.
    if (d < r) {
        return {design.height * r, design.height};
    }
    return design;
}

engine::Size getSizeFromString(const std::string& text) {
    float width = 0.0f;
    float height = 0.0f;
    char close = 0;
    // The third conversion proves that a closing character was read; text after the brace is
    // ignored.
    if (std::sscanf(text.c_str(), " {%f ,%f %c", &width, &height, &close) != 3 || close != '}') {
        ORCHARD_LOGW("main", "\"%s\" is not a size", text.c_str());
        return {};
    }
    return {width, height};
}
