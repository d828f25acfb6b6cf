#pragma once

#include "engine/base/Geometry.h"

#include <string>

// The drawing size for a design size: it contains the whole design area and has the aspect
// ratio of the engine's current window, so the exact-fit policy neither distorts nor cuts.
engine::Size getDrawSizeByDesignSize(const engine::Size& designSize);

// Reads a size written as "{width,height}"; a text of another form gives 0 x 0 (and a log line).
engine::Size getSizeFromString(const std::string& text);
