/*
 * Builds empty maps and answers look-ups over the tilesets and layers added to them, scanning the
 * lists on every call.
 */
#include "engine/io/tmx/TmxMap.h"

namespace engine {

RefPtr<TmxMap> TmxMap::create(Size mapSize, Size tileSize) {
    return makeAutoreleased<TmxMap>(mapSize, tileSize);
}

const TmxTileset* TmxMap::getTilesetForGID(uint32_t gid) const {
    const TmxTileset* best = nullptr;
    for (const auto& tileset : _tilesets) {
        // Tilesets need not be sorted: with first ids 1 and 101, id 150 matches both and 101 wins.
        if (tileset.firstGid <= gid && (!best || tileset.firstGid > best->firstGid)) {
            best = &tileset;
        }
    }
    return gid == 0 ? nullptr : best;
}

TmxLayer* TmxMap::getLayer(const std::string& name) const {
    for (const auto& layer : _layers) {
        if (layer->getLayerName() == name) {
            return layer.get();
        }
    }
    return nullptr;
}

} // namespace engine
