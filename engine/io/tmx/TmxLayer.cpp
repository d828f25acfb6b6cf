/*
 * A layer keeps its tiles row by row in one vector, each entry holding a tile id together with
 * flag bits. create() guarantees that the vector fills width x height, which rawTileAt() relies on
 * for its index; the two getters split the entry with kFlagMask.
 */
#include "engine/io/tmx/TmxLayer.h"

#include "engine/base/Log.h"

namespace engine {

RefPtr<TmxLayer> TmxLayer::create(std::string name, int width, int height,
                                  std::vector<uint32_t> tiles) {
    // Negative sizes are ruled out first, since they would turn into huge numbers as size_t.
    if (width < 0 || height < 0 || tiles.size() != size_t(width) * size_t(height)) {
        ORCHARD_LOGE("tmx", "layer '%s': %zu tiles do not fill %d x %d", name.c_str(), tiles.size(),
                     width, height);
        return nullptr;
    }
    return makeAutoreleased<TmxLayer>(std::move(name), width, height, std::move(tiles));
}

TmxLayer::TmxLayer(std::string name, int width, int height, std::vector<uint32_t> tiles)
    : _layerName(std::move(name)), _width(width), _height(height), _tiles(std::move(tiles)) {}

uint32_t TmxLayer::rawTileAt(int x, int y) const {
    // Positions outside the layer read as 0, so both getters return 0 there.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    // In a layer 10 wide, x 3 and y 2 give index 23.
    return _tiles[size_t(y) * size_t(_width) + size_t(x)];
}

uint32_t TmxLayer::getTileGIDAt(int x, int y) const {
    return rawTileAt(x, y) & ~kFlagMask;
}

uint32_t TmxLayer::getTileFlagsAt(int x, int y) const {
    return rawTileAt(x, y) & kFlagMask;
}

} // namespace engine
