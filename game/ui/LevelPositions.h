#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

// The places of the level buttons on the map, read from a dictionary whose keys are level
// numbers ("1", "2", ...) and whose values are "x,y" texts. A missing or unreadable entry is
// put 120 above the one before it (with a log line), so a damaged file never loses a button.
class LevelPositions {
public:
    static constexpr const char* kFile = "levelifo.plist";
    static constexpr float kFallbackStep = 120.0f;

    // Entries 1 to `count`; index 0 is level number 1.
    static std::vector<engine::Vec2> read(const std::string& file, int count);
    // "x,y" split at the first ','; false when either side is not an integer.
    static bool parse(const std::string& text, engine::Vec2& out);
};
