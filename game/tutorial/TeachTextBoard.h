#pragma once

#include "engine/base/Geometry.h"

#include <string>

// The lessons' text board. The screen layer's `Tutorial` panel implements it and is installed
// on the tutorial manager at start-up.
class TeachTextBoard {
public:
    virtual ~TeachTextBoard() = default;
    // The board's centre lands at `position`, fractions of the window.
    virtual void showTextBoard(const std::string& text, const engine::Vec2& position) = 0;
    virtual void closeTextBoard() = 0;
};
