/*
 * Draws a grid of tiles by looking up, for each cell, the tileset its id belongs to, computing
 * that tile's rectangle in the picture and collecting quads per texture. The layer data is read
 * afresh on every draw, so changed tile ids show at once. The node keeps its own list of tile
 * sources, whose references keep the textures alive while batches refer to them by plain pointer.
 */
#include "engine/anim/TileMapLayerNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/QuadBuilder.h"

#include <map>
#include <utility>

namespace engine {

RefPtr<TileMapLayerNode> TileMapLayerNode::create(TmxLayer* layer, const Size& tileSize,
                                                  std::vector<TileSource> sources) {
    return makeAutoreleased<TileMapLayerNode>(layer, tileSize, std::move(sources));
}

// The layer must not be null, as it is read straight away. Name, visibility and opacity are taken
// over once, here; an opacity of 0.5 becomes 127, since the fraction is cut off.
TileMapLayerNode::TileMapLayerNode(TmxLayer* layer, const Size& tileSize,
                                   std::vector<TileSource> sources)
    : _layer(layer), _tileSize(tileSize), _sources(std::move(sources)) {
    setName(layer->getLayerName());
    setVisible(layer->isVisible());
    setOpacity(uint8_t(std::clamp(layer->getOpacity(), 0.0f, 1.0f) * 255.0f));
    setContentSize(Size(tileSize.width * float(layer->getWidth()),
                        tileSize.height * float(layer->getHeight())));
}

Vec2 TileMapLayerNode::getPositionAt(int x, int y) const {
    // Flips the row, as y points up on screen: with 10 rows of height 32, row 0 lies at y = 288
    // and row 9 at y = 0.
    return Vec2(float(x) * _tileSize.width, float(_layer->getHeight() - 1 - y) * _tileSize.height);
}

// Picks the tileset with the highest first id not above gid, so the list needs no order. With
// first ids 1 and 101, gid 100 belongs to the first and 150 to the second. There is no upper bound
// here; tileUV rejects ids that fall outside the picture.
const TileSource* TileMapLayerNode::sourceFor(uint32_t gid) const {
    const TileSource* best = nullptr;
    for (const TileSource& source : _sources) {
        if (source.tileset.firstGid <= gid &&
            (!best || source.tileset.firstGid > best->tileset.firstGid)) {
            best = &source;
        }
    }
    return best;
}

namespace {

// The tile's rectangle in texture coordinates (rows from the top), or false outside the picture.
bool tileUV(const TileSource& source, uint32_t gid, uint32_t flags, Rect& uv) {
    const TmxTileset& t = source.tileset;
    float w = float(source.texture->getPixelsWide()), h = float(source.texture->getPixelsHigh());
    float tw = t.tileSize.width > 0 ? t.tileSize.width : 1,
          th = t.tileSize.height > 0 ? t.tileSize.height : 1;
    // Without a stated count, columns follow from the picture width. One spacing is added because
    // the last column has none after it: width 256, margin 1, spacing 2 and tile width 32 give 256
    // / 34, so 7.
    int columns = t.columns > 0
                      ? t.columns
                      : int((w - 2 * float(t.margin) + float(t.spacing)) / (tw + float(t.spacing)));
    // Also guards the remainder and division by columns below.
    if (columns <= 0) {
        return false;
    }
    // Index within the tileset, counted row by row: gid 12 with first id 1 is index 11, which in 4
    // columns is column 3, row 2.
    uint32_t index = gid - t.firstGid;
    float px = float(t.margin) + float(index % uint32_t(columns)) * (tw + float(t.spacing));
    float py = float(t.margin) + float(index / uint32_t(columns)) * (th + float(t.spacing));
    if (px + tw > w || py + th > h) {
        return false;
    }
    uv = Rect(px / w, py / h, tw / w, th / h);
    // Mirrors by starting at the far edge with a negative width: x 0.25 and width 0.25 become 0.5
    // and -0.25.
    if (flags & TmxLayer::kFlippedHorizontally) {
        uv.origin.x += uv.size.width;
        uv.size.width = -uv.size.width;
    }
    if (flags & TmxLayer::kFlippedVertically) {
        uv.origin.y += uv.size.height;
        uv.size.height = -uv.size.height;
    }
    return true;
}

} // namespace

void TileMapLayerNode::draw(Renderer& renderer, const AffineTransform& transform,
                            const DisplayState& state) {
    // Tiles batch by picture: one draw call per tileset in use.
    std::map<Texture2D*, std::vector<Quad>> batches;
    for (int y = 0; y < _layer->getHeight(); ++y) {
        for (int x = 0; x < _layer->getWidth(); ++x) {
            uint32_t gid = _layer->getTileGIDAt(x, y);
            const TileSource* source = gid ? sourceFor(gid) : nullptr;
            Rect uv;
            if (!source || !source->texture ||
                !tileUV(*source, gid, _layer->getTileFlagsAt(x, y), uv)) {
                continue;
            }
            Vec2 at = getPositionAt(x, y);
            // The quad has the map's cell size, so a tile of another size is scaled to fit. Cells
            // do not overlap, so the order in which batches are drawn does not matter.
            batches[source->texture.get()].push_back(QuadBuilder::make(
                transform, Rect(at.x, at.y, _tileSize.width, _tileSize.height), uv, state));
        }
    }
    for (auto& [texture, quads] : batches) {
        renderer.drawQuads(texture, BlendFunc::ALPHA_NON_PREMULTIPLIED, quads.data(), quads.size());
    }
}

} // namespace engine
