/*
 * Builds the node tree for a tile map: it resolves the picture of each tileset once, then adds one
 * child per layer and hands each a copy of the same source list. Drawing is left to those
 * children. Tileset and image paths are resolved relative to the file that names them.
 */
#include "engine/anim/TileMapNode.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/tmx/TmxMapReader.h"
#include "engine/render/TextureCache.h"

#include <pugixml.hpp>

namespace engine {

namespace {

std::string folderOf(const std::string& file) {
    size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

// Fills what an external tileset file says (picture, tile size, grid) into `tileset`.
void readExternalTileset(const std::string& path, TmxTileset& tileset) {
    std::optional<std::string> text = FileUtils::getInstance()->getStringFromFile(path);
    pugi::xml_document doc;
    if (!text || !doc.load_buffer(text->data(), text->size())) {
        ORCHARD_LOGW("anim", "tileset file '%s' is missing or damaged; its tiles stay blank",
                     path.c_str());
        return;
    }
    pugi::xml_node node = doc.child("tileset");
    // Attributes that are absent read as 0; tileUV then works out the columns from the picture and
    // uses 1 for the tile size. The first id is left alone, since it comes from the map.
    tileset.tileSize =
        Size(node.attribute("tilewidth").as_float(), node.attribute("tileheight").as_float());
    tileset.spacing = node.attribute("spacing").as_int();
    tileset.margin = node.attribute("margin").as_int();
    tileset.columns = node.attribute("columns").as_int();
    tileset.imageSource = node.child("image").attribute("source").as_string();
}

} // namespace

RefPtr<TileMapNode> TileMapNode::create(const std::string& tmxFile) {
    RefPtr<TmxMap> map = TmxMapReader::load(tmxFile);
    if (!map) {
        ORCHARD_LOGW("anim", "tile map '%s' cannot be shown", tmxFile.c_str());
        return nullptr;
    }
    return create(map.get());
}

RefPtr<TileMapNode> TileMapNode::create(TmxMap* map) {
    return map ? makeAutoreleased<TileMapNode>(map) : nullptr;
}

// Needs a non-null map, which create checks. _map must be set before loadSources runs, as that
// reads it.
TileMapNode::TileMapNode(TmxMap* map) : _map(map) {
    Size tile = map->getTileSize();
    Size tiles = map->getMapSize();
    setContentSize(Size(tile.width * tiles.width, tile.height * tiles.height));
    std::vector<TileSource> sources = loadSources();
    int z = 0;
    for (const RefPtr<TmxLayer>& layer : map->getLayers()) {
        // Rising z values keep the file order, with later layers on top.
        addChild(TileMapLayerNode::create(layer.get(), tile, sources).get(), z++);
    }
}

std::vector<TileSource> TileMapNode::loadSources() const {
    std::string folder = folderOf(_map->getFileName());
    std::vector<TileSource> sources;
    // Iterates over copies, so details read from external files do not alter the map's own
    // tilesets.
    for (TmxTileset tileset : _map->getTilesets()) {
        std::string base = folder;
        if (tileset.isExternal()) {
            readExternalTileset(folder + tileset.source, tileset);
            // Images of an external tileset are relative to that file: folder "maps/" and source
            // "sets/wood.tsx" give the base "maps/sets/".
            base = folderOf(folder + tileset.source);
        }
        RefPtr<Texture2D> texture;
        if (!tileset.imageSource.empty()) {
            texture = TextureCache::getInstance()->addImage(base + tileset.imageSource);
        }
        // Added even without a texture. If the entry were left out, sourceFor would assign its ids
        // to the tileset below it and could draw wrong tiles instead of blanks.
        sources.push_back(TileSource{tileset, texture});
    }
    return sources;
}

TileMapLayerNode* TileMapNode::getLayer(const std::string& name) const {
    for (const RefPtr<Node>& child : getChildren()) {
        // Children of other kinds may have been added to the map, and the cast skips them. If
        // layers share a name, the first in child order is returned.
        auto* layer = dynamic_cast<TileMapLayerNode*>(child.get());
        if (layer && layer->getLayerName() == name) {
            return layer;
        }
    }
    return nullptr;
}

} // namespace engine
