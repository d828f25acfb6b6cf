// Any bytes go through the tile-map reader without a crash, and whatever it accepts keeps its
// promises: sizes within the limits, every layer filled to its size, and look-ups that agree
// with the stored tiles.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/tmx/TmxMapReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using engine::TmxLayer;
using engine::TmxMap;
using engine::TmxMapReader;

// Aborts by itself instead of using assert, so the checks also run in builds with NDEBUG, and the
// fuzzer keeps the input that broke one.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Compares the layer's look-ups with its raw tile array, cell by cell, then tries cells just
// outside the edges.
void checkLayer(const TmxMap& map, const TmxLayer& layer) {
    int width = layer.getWidth();
    int height = layer.getHeight();
    require(width >= 1 && width <= TmxMapReader::kMaxMapSide);
    require(height >= 1 && height <= TmxMapReader::kMaxMapSide);
    // Must hold before the loops below, which index the array directly. Each side is widened
    // before multiplying, so the product is not formed in int.
    require(layer.getTiles().size() == size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Tiles are stored row by row: in a layer 10 wide, the cell (3, 2) is at 2 * 10 + 3 =
            // 23.
            uint32_t raw = layer.getTiles()[size_t(y) * size_t(width) + size_t(x)];
            uint32_t gid = layer.getTileGIDAt(x, y);
            require(gid == (raw & ~TmxLayer::kFlagMask));
            // The tile number and its flags together must rebuild the stored value, so no bit is
            // lost between the two look-ups.
            require((gid | layer.getTileFlagsAt(x, y)) == raw);
            const auto* tileset = map.getTilesetForGID(gid);
            // A number that belongs to no tileset is accepted, but 0 must never find one.
            require(!tileset || (gid != 0 && tileset->firstGid <= gid));
        }
    }
    // Without a range check, (width, 0) would land on the first tile of the next row rather than
    // give 0.
    require(layer.getTileGIDAt(width, 0) == 0 && layer.getTileGIDAt(0, height) == 0);
    require(layer.getTileGIDAt(-1, 0) == 0 && layer.getTileGIDAt(0, -1) == 0);
    // A NaN opacity fails too, as its comparisons are false.
    require(layer.getOpacity() >= 0.0f && layer.getOpacity() <= 1.0f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    // Maps are autoreleased; each input drains its own.
    engine::PoolScope pool;
    auto map = TmxMapReader::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    // A refusal is a valid outcome; only an accepted map has promises to check.
    if (!map) {
        return 0;
    }
    require(map->getLayers().size() <= TmxMapReader::kMaxTileLayers);
    require(map->getTilesets().size() <= TmxMapReader::kMaxTilesets);
    require(map->getMapSize().width >= 1 && map->getMapSize().width <= TmxMapReader::kMaxMapSide);
    require(map->getMapSize().height >= 1 && map->getMapSize().height <= TmxMapReader::kMaxMapSide);
    for (const auto& layer : map->getLayers()) {
        checkLayer(*map, *layer);
    }
    return 0;
}
