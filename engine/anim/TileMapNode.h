#pragma once

#include "engine/anim/TileMapLayerNode.h"
#include "engine/base/RefPtr.h"
#include "engine/io/tmx/TmxMap.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// A tile map on screen: one TileMapLayerNode child per tile layer of the map, in file order
// (the first drawn lowest), named after its layer and hidden when the layer is. Its size is
// the map's (tiles x tile size); its origin is the map's bottom-left corner. A layer taken out
// (removeChild) is simply not drawn. Usable as a clipping node's stencil: only the squares of
// drawn tiles let content through.
class TileMapNode : public Node {
public:
    // Reads the map through TmxMapReader; a missing or damaged map gives null (and a log line).
    static RefPtr<TileMapNode> create(const std::string& tmxFile);
    static RefPtr<TileMapNode> create(TmxMap* map);
    explicit TileMapNode(TmxMap* map);

    TmxMap* getMap() const { return _map.get(); }
    Size getMapSize() const { return _map->getMapSize(); }
    Size getTileSize() const { return _map->getTileSize(); }
    // The layer node of that name still in the map, or null.
    TileMapLayerNode* getLayer(const std::string& name) const;
    Variant getProperty(const std::string& name) const { return _map->getProperty(name); }

protected:
    ~TileMapNode() override = default;

private:
    std::vector<TileSource> loadSources() const;

    RefPtr<TmxMap> _map;
};

} // namespace engine
