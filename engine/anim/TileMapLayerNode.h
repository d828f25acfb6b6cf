#pragma once

#include "engine/base/RefPtr.h"
#include "engine/io/tmx/TmxLayer.h"
#include "engine/io/tmx/TmxTileset.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class TmxMap;

// The pictures of a map's tilesets, resolved once for all its layers: a tileset's texture and
// the grid of tiles in it. External tilesets (.tsx files next to the map) are read here.
struct TileSource {
    TmxTileset tileset;
    RefPtr<Texture2D> texture;
};

// One tile layer of a map on screen: each non-empty tile drawn from its tileset picture, rows
// counted from the top as the map file stores them. Drawn tiles are whole quads, so the layer
// works as the stencil of a clipping node (only the tiles' squares count).
class TileMapLayerNode : public Node {
public:
    static RefPtr<TileMapLayerNode> create(TmxLayer* layer, const Size& tileSize,
                                           std::vector<TileSource> sources);
    TileMapLayerNode(TmxLayer* layer, const Size& tileSize, std::vector<TileSource> sources);

    TmxLayer* getLayerData() const { return _layer.get(); }
    const std::string& getLayerName() const { return _layer->getLayerName(); }
    // The tile id at column x, row y (row 0 the top row), 0 when empty or outside.
    uint32_t getTileGIDAt(int x, int y) const { return _layer->getTileGIDAt(x, y); }
    // Where the tile's bottom-left corner lies in the layer.
    Vec2 getPositionAt(int x, int y) const;

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~TileMapLayerNode() override = default;

private:
    const TileSource* sourceFor(uint32_t gid) const;

    RefPtr<TmxLayer> _layer;
    Size _tileSize;
    std::vector<TileSource> _sources;
};

} // namespace engine
