#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Variant.h"
#include "engine/io/tmx/TmxLayer.h"
#include "engine/io/tmx/TmxProperties.h"
#include "engine/io/tmx/TmxTileset.h"

#include <string>
#include <vector>

namespace engine {

// An orthogonal tile map: its size, tilesets, tile layers in file order (the first is drawn
// lowest) and properties. Maps are read by TmxMapReader; layers can be hidden by whoever
// holds the map, everything else is fixed once read.
class TmxMap : public Ref {
public:
    // `mapSize` in tiles, `tileSize` in pixels.
    static RefPtr<TmxMap> create(Size mapSize, Size tileSize);

    Size getMapSize() const { return _mapSize; }
    Size getTileSize() const { return _tileSize; }
    // The resource name the map was loaded from ("" for a map parsed from memory); tileset
    // files and pictures are named relative to it.
    const std::string& getFileName() const { return _fileName; }
    void setFileName(std::string name) { _fileName = std::move(name); }

    const std::vector<TmxTileset>& getTilesets() const { return _tilesets; }
    void addTileset(TmxTileset tileset) { _tilesets.push_back(std::move(tileset)); }
    // The tileset a tile id (flags masked off) belongs to: the one with the largest first id
    // not above it. Null for 0 and for ids below every tileset.
    const TmxTileset* getTilesetForGID(uint32_t gid) const;

    const std::vector<RefPtr<TmxLayer>>& getLayers() const { return _layers; }
    void addLayer(RefPtr<TmxLayer> layer) { _layers.push_back(std::move(layer)); }
    // The first layer of that name, or null.
    TmxLayer* getLayer(const std::string& name) const;

    const VariantMap& getProperties() const { return _properties; }
    void setProperties(VariantMap properties) { _properties = std::move(properties); }
    // The named property, or a null Variant.
    Variant getProperty(const std::string& name) const {
        return findTmxProperty(_properties, name);
    }

private:
    TmxMap(Size mapSize, Size tileSize) : _mapSize(mapSize), _tileSize(tileSize) {}
    template <typename T, typename... Args>
    friend RefPtr<T> makeAutoreleased(Args&&... args);

    Size _mapSize;
    Size _tileSize;
    std::string _fileName;
    std::vector<TmxTileset> _tilesets;
    std::vector<RefPtr<TmxLayer>> _layers;
    VariantMap _properties;
};

} // namespace engine
