#pragma once

#include "engine/base/RefPtr.h"
#include "engine/io/tmx/TmxMap.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Reads orthogonal TMX maps as the Tiled editor writes them: map and tile size, tilesets
// (embedded, or external ones recorded by file name), tile layers (also inside group layers,
// which pass on their visibility and opacity) with data in CSV, base64, base64 with zlib or
// gzip, or the old one-element-per-tile form, and map and layer properties. Object and image
// layers are skipped: nothing reads them. A tile layer without a size takes the map's, one
// without data is empty.
//
// Damage never throws and never costs more than a map of the largest accepted size. A document
// that is not well-formed XML, is not a finite orthogonal <map>, is larger than the limits
// below, or has a tile layer whose data does not decode to exactly width x height ids gives
// null. A tileset with unreadable numbers and a property whose value does not fit its type are
// skipped and the map is kept. Every refusal and skip writes a line to the debug log naming
// the source.
class TmxMapReader {
public:
    static constexpr int kMaxMapSide = 256;
    static constexpr int kMaxTileSide = 4096;
    static constexpr size_t kMaxTileLayers = 64;
    static constexpr size_t kMaxTilesets = 64;
    static constexpr int kMaxGroupDepth = 8;
    static constexpr size_t kMaxDocumentBytes = size_t(16) << 20;

    [[nodiscard]] static RefPtr<TmxMap> parse(std::string_view document,
                                              const std::string& source = "<memory>");
    // Reads a resource through FileUtils (search paths apply); null when the file is missing
    // or unreadable as above. The map remembers `fileName`.
    [[nodiscard]] static RefPtr<TmxMap> load(const std::string& fileName);
    // load() of a map that nothing rewrites while the program runs: the document is read once
    // (FileUtils::getResourceString) and parsed afresh into a new map each time.
    [[nodiscard]] static RefPtr<TmxMap> loadResource(const std::string& fileName);

private:
    [[nodiscard]] static RefPtr<TmxMap> parseFile(const std::string* document,
                                                  const std::string& fileName);
};

} // namespace engine
