#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Variant.h"
#include "engine/io/tmx/TmxProperties.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One tile layer: a grid of tile ids stored row by row from the top-left corner, as the map
// file lists them. The stored ids keep the flip flags; look-ups answer without them.
class TmxLayer : public Ref {
public:
    // Flags the editor sets in the high bits of a tile id when a tile is mirrored or rotated.
    static constexpr uint32_t kFlippedHorizontally = 0x80000000u;
    static constexpr uint32_t kFlippedVertically = 0x40000000u;
    static constexpr uint32_t kFlippedDiagonally = 0x20000000u;
    static constexpr uint32_t kRotatedHexagonal120 = 0x10000000u;
    static constexpr uint32_t kFlagMask =
        kFlippedHorizontally | kFlippedVertically | kFlippedDiagonally | kRotatedHexagonal120;

    // `tiles` must hold width x height ids; a layer of another count is refused (null).
    static RefPtr<TmxLayer> create(std::string name, int width, int height,
                                   std::vector<uint32_t> tiles);

    const std::string& getLayerName() const { return _layerName; }
    // In tiles.
    Size getLayerSize() const { return Size(float(_width), float(_height)); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    float getOpacity() const { return _opacity; }
    void setOpacity(float opacity) { _opacity = opacity; }

    const VariantMap& getProperties() const { return _properties; }
    void setProperties(VariantMap properties) { _properties = std::move(properties); }
    // The named property, or a null Variant.
    Variant getProperty(const std::string& name) const {
        return findTmxProperty(_properties, name);
    }

    // The tile id at column x, row y (row 0 is the top row), without its flip flags; 0 for an
    // empty tile and for a coordinate outside the layer.
    uint32_t getTileGIDAt(int x, int y) const;
    // The flip flags of the tile at (x, y); 0 outside the layer.
    uint32_t getTileFlagsAt(int x, int y) const;
    // Every stored id, flags included, row by row from the top.
    const std::vector<uint32_t>& getTiles() const { return _tiles; }

private:
    TmxLayer(std::string name, int width, int height, std::vector<uint32_t> tiles);
    template <typename T, typename... Args>
    friend RefPtr<T> makeAutoreleased(Args&&... args);

    uint32_t rawTileAt(int x, int y) const;

    std::string _layerName;
    int _width = 0;
    int _height = 0;
    bool _visible = true;
    float _opacity = 1.0f;
    VariantMap _properties;
    std::vector<uint32_t> _tiles;
};

} // namespace engine
