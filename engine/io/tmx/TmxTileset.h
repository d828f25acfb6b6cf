#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

namespace engine {

// One tileset of a map as the map file states it. An external tileset (a .tsx file) is only
// recorded by name: its own attributes stay at their defaults because the model needs no more
// than the first tile id, and the drawing side resolves the file itself.
struct TmxTileset {
    std::string name;
    uint32_t firstGid = 0;
    // The .tsx file name as written in the map, relative to the map; empty when embedded.
    std::string source;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;
    int columns = 0;
    // The tileset picture as written in the map, relative to the map; empty when none.
    std::string imageSource;
    Size imageSize;

    bool isExternal() const { return !source.empty(); }
};

} // namespace engine
