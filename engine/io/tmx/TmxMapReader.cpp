/*
 * Builds a TmxMap from map XML. A bad map size, layer or group nesting refuses the whole map,
 * while a tileset with unreadable numbers is only skipped with a warning. A Parser serves one
 * document: parse checks size and root, createMap makes the empty map, then readChildren walks the
 * elements and fills it, calling itself through readGroup for nested layers. The map has to exist
 * first, because layers take their default size from it. The two file loaders differ only in where
 * the text comes from and meet in parseFile.
 */
#include "engine/io/tmx/TmxMapReader.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/tmx/TmxDataDecoder.h"
#include "engine/io/tmx/TmxNumbers.h"
#include "engine/io/tmx/TmxPropertyReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <optional>

namespace engine {

namespace {

constexpr const char* TAG = "tmx";
// The flags take the top four bits, which leaves 0x0FFFFFFF as the largest plain id.
constexpr uint32_t kMaxGid = ~TmxLayer::kFlagMask;
constexpr int kMaxTilesetNumber = 1 << 24;

// A numeric attribute within [min, max]; `fallback` when it is absent (nullopt: required).
template <typename T>
std::optional<T> attributeIn(const pugi::xml_node& node, const char* name,
                             std::optional<T> fallback, T min, T max) {
    pugi::xml_attribute attribute = node.attribute(name);
    // A null node has no attributes either, so it gives the fallback too.
    if (!attribute) {
        return fallback;
    }
    auto value = parseTmxNumber<T>(attribute.value());
    // A value that is present but bad does not take the fallback: the result is nullopt, and the
    // caller decides whether to skip or refuse.
    if (!value || *value < min || *value > max) {
        return std::nullopt;
    }
    return value;
}

// Opacity as the editor writes it; anything unreadable counts as opaque.
float opacityOf(const pugi::xml_node& node) {
    auto value = parseTmxNumber<float>(node.attribute("opacity").value());
    // Values above 1 are cut to 1, and negative ones count as unreadable: "1.5" and "-0.2" both
    // give 1, "0.25" stays.
    return value && *value >= 0.0f ? std::min(*value, 1.0f) : 1.0f;
}

bool visibleOf(const pugi::xml_node& node) {
    return node.attribute("visible").as_int(1) != 0;
}

// What a group layer passes on to the layers inside it.
struct Inherited {
    bool visible = true;
    float opacity = 1.0f;
    // Groups entered so far; 0 means a direct child of <map>.
    int depth = 0;
};

class Parser {
public:
    explicit Parser(const std::string& source) : _source(source) {}
    RefPtr<TmxMap> parse(std::string_view document);

private:
    bool fail(const char* what, const std::string& detail = "");
    RefPtr<TmxMap> createMap(const pugi::xml_node& root);
    bool readChildren(const pugi::xml_node& parent, const Inherited& inherited);
    void readTileset(const pugi::xml_node& node);
    std::optional<TmxTileset> tilesetFrom(const pugi::xml_node& node);
    bool readLayer(const pugi::xml_node& node, const Inherited& inherited);
    std::optional<std::vector<uint32_t>> layerData(const pugi::xml_node& data, size_t count,
                                                   std::string& error);
    bool readGroup(const pugi::xml_node& node, const Inherited& inherited);

    // A reference, so the caller's string must outlive the Parser.
    const std::string& _source;
    RefPtr<TmxMap> _map;
    // Counts layers over the whole document, inside groups or not, so grouping does not get past
    // the limit.
    size_t _tileLayers = 0;
};

// The result is false in each case, so that bool methods can return the call directly; the others
// call it and then return their own empty value.
bool Parser::fail(const char* what, const std::string& detail) {
    ORCHARD_LOGE(TAG, "%s: tile map refused: %s%s", _source.c_str(), what, detail.c_str());
    return false;
}

RefPtr<TmxMap> Parser::parse(std::string_view document) {
    // Checked before pugixml builds its tree, which would cost memory in proportion to the text.
    if (document.size() > TmxMapReader::kMaxDocumentBytes) {
        fail("document too large, ", std::to_string(document.size()) + " bytes");
        return nullptr;
    }
    pugi::xml_document xml;
    // Nodes are handles into xml, so they must not be used after parse returns.
    pugi::xml_parse_result parsed = xml.load_buffer(document.data(), document.size());
    if (!parsed) {
        fail("not well-formed XML: ",
             std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
        return nullptr;
    }
    pugi::xml_node root = xml.document_element();
    if (std::strcmp(root.name(), "map") != 0) {
        fail("the root element is not <map>");
        return nullptr;
    }
    // Stored before the children are read, since readTileset and readLayer add to it. If a child
    // fails, null is returned and the caller never sees the half-filled map.
    _map = createMap(root);
    if (!_map || !readChildren(root, Inherited{})) {
        return nullptr;
    }
    return _map;
}

RefPtr<TmxMap> Parser::createMap(const pugi::xml_node& root) {
    std::string orientation = root.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") {
        fail("orientation is not orthogonal: ", orientation);
        return nullptr;
    }
    if (root.attribute("infinite").as_int(0) != 0) {
        fail("infinite maps are not supported");
        return nullptr;
    }
    const int side = TmxMapReader::kMaxMapSide;
    const int tile = TmxMapReader::kMaxTileSide;
    // No fallback here: layers without a size of their own rely on these numbers. The limits also
    // bound the tile count that readLayer multiplies out.
    auto width = attributeIn<int>(root, "width", std::nullopt, 1, side);
    auto height = attributeIn<int>(root, "height", std::nullopt, 1, side);
    auto tileWidth = attributeIn<int>(root, "tilewidth", std::nullopt, 1, tile);
    auto tileHeight = attributeIn<int>(root, "tileheight", std::nullopt, 1, tile);
    if (!width || !height || !tileWidth || !tileHeight) {
        fail("map or tile size missing or outside 1..",
             std::to_string(side) + " tiles, 1.." + std::to_string(tile) + " pixels");
        return nullptr;
    }
    auto map = TmxMap::create(Size(float(*width), float(*height)),
                              Size(float(*tileWidth), float(*tileHeight)));
    map->setProperties(TmxPropertyReader::read(root, _source));
    return map;
}

bool Parser::readChildren(const pugi::xml_node& parent, const Inherited& inherited) {
    // Depth first in file order, so the layers of a group land in the map's flat list at the
    // group's own place in the drawing order.
    for (const auto& child : parent.children()) {
        std::string_view kind = child.name();
        bool ok = true;
        // Tilesets count only directly under <map>; elements of other kinds are passed over
        // without a log line.
        if (kind == "tileset" && inherited.depth == 0) {
            readTileset(child);
        } else if (kind == "layer") {
            ok = readLayer(child, inherited);
        } else if (kind == "group") {
            ok = readGroup(child, inherited);
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

void Parser::readTileset(const pugi::xml_node& node) {
    // Only tilesets that were kept count towards the limit, as skipped ones are never added.
    if (_map->getTilesets().size() >= TmxMapReader::kMaxTilesets) {
        ORCHARD_LOGW(TAG, "%s: more than %zu tilesets, the rest skipped", _source.c_str(),
                     TmxMapReader::kMaxTilesets);
        return;
    }
    if (auto tileset = tilesetFrom(node)) {
        _map->addTileset(std::move(*tileset));
        return;
    }
    ORCHARD_LOGW(TAG, "%s: tileset '%s' skipped, its first id or sizes are unreadable",
                 _source.c_str(), node.attribute("name").value());
}

std::optional<TmxTileset> Parser::tilesetFrom(const pugi::xml_node& node) {
    const int most = kMaxTilesetNumber;
    // The first id is the one required number, because tile ids are matched to tilesets by it. The
    // rest become 0 when absent, so an entry with just firstgid="1" and a source is kept with zero
    // sizes.
    auto firstGid = attributeIn<uint32_t>(node, "firstgid", std::nullopt, 1, kMaxGid);
    auto tileWidth = attributeIn<int>(node, "tilewidth", 0, 0, TmxMapReader::kMaxTileSide);
    auto tileHeight = attributeIn<int>(node, "tileheight", 0, 0, TmxMapReader::kMaxTileSide);
    auto spacing = attributeIn<int>(node, "spacing", 0, 0, most);
    auto margin = attributeIn<int>(node, "margin", 0, 0, most);
    auto tileCount = attributeIn<int>(node, "tilecount", 0, 0, most);
    auto columns = attributeIn<int>(node, "columns", 0, 0, most);
    // Without an <image> child this is a null node, and both image sizes come out as 0.
    pugi::xml_node image = node.child("image");
    auto imageWidth = attributeIn<int>(image, "width", 0, 0, most);
    auto imageHeight = attributeIn<int>(image, "height", 0, 0, most);
    if (!firstGid || !tileWidth || !tileHeight || !spacing || !margin || !tileCount || !columns ||
        !imageWidth || !imageHeight) {
        return std::nullopt;
    }
    TmxTileset tileset;
    tileset.name = node.attribute("name").value();
    tileset.firstGid = *firstGid;
    tileset.source = node.attribute("source").value();
    tileset.tileSize = Size(float(*tileWidth), float(*tileHeight));
    tileset.spacing = *spacing;
    tileset.margin = *margin;
    tileset.tileCount = *tileCount;
    tileset.columns = *columns;
    tileset.imageSource = image.attribute("source").value();
    tileset.imageSize = Size(float(*imageWidth), float(*imageHeight));
    return tileset;
}

bool Parser::readLayer(const pugi::xml_node& node, const Inherited& inherited) {
    std::string name = node.attribute("name").value();
    // Counted before the tile data is decoded, so a layer over the limit costs no decoding.
    if (++_tileLayers > TmxMapReader::kMaxTileLayers) {
        return fail("more tile layers than ", std::to_string(TmxMapReader::kMaxTileLayers));
    }
    const int side = TmxMapReader::kMaxMapSide;
    auto width = attributeIn<int>(node, "width", int(_map->getMapSize().width), 1, side);
    auto height = attributeIn<int>(node, "height", int(_map->getMapSize().height), 1, side);
    if (!width || !height) {
        return fail("size outside 1..", std::to_string(side) + " of layer '" + name + "'");
    }
    std::string error;
    // The expected number of ids comes from the layer's own size: 20 x 15 tiles need exactly 300.
    auto tiles = layerData(node.child("data"), size_t(*width) * size_t(*height), error);
    if (!tiles) {
        return fail(("layer '" + name + "': ").c_str(), error);
    }
    auto layer = TmxLayer::create(name, *width, *height, std::move(*tiles));
    // The map keeps no groups, so their effect is folded into each layer here: a hidden group
    // hides a visible layer, and a layer at 0.5 in a group at 0.5 gets 0.25.
    layer->setVisible(inherited.visible && visibleOf(node));
    layer->setOpacity(inherited.opacity * opacityOf(node));
    layer->setProperties(TmxPropertyReader::read(node, _source + " layer '" + name + "'"));
    _map->addLayer(std::move(layer));
    return true;
}

std::optional<std::vector<uint32_t>> Parser::layerData(const pugi::xml_node& data, size_t count,
                                                       std::string& error) {
    // The editor saves a layer without data as an empty one.
    if (!data) {
        return std::vector<uint32_t>(count, 0);
    }
    std::string_view encoding = data.attribute("encoding").value();
    if (!encoding.empty()) {
        return TmxDataDecoder::decode(encoding, data.attribute("compression").value(),
                                      data.text().get(), count, error);
    }
    // The oldest form: one <tile gid=".."/> element per tile.
    std::vector<uint32_t> tiles;
    for (const auto& tile : data.children("tile")) {
        // A missing gid means an empty tile. The full 32-bit range is allowed, unlike for
        // firstgid, because the stored ids keep their flip flags.
        auto gid = attributeIn<uint32_t>(tile, "gid", 0u, 0u, ~0u);
        // Tested before the push, so the list never grows past count: with 300 expected, the 301st
        // element ends the read.
        if (!gid || tiles.size() == count) {
            error = gid ? "more than " + std::to_string(count) + " tiles" : "unreadable gid";
            return std::nullopt;
        }
        tiles.push_back(*gid);
    }
    if (tiles.size() != count) {
        error = std::to_string(tiles.size()) + " tiles, expected " + std::to_string(count);
        return std::nullopt;
    }
    return tiles;
}

bool Parser::readGroup(const pugi::xml_node& node, const Inherited& inherited) {
    // readGroup and readChildren call each other, so this limit also bounds how deep the call
    // stack can grow for a nested file.
    if (inherited.depth >= TmxMapReader::kMaxGroupDepth) {
        return fail("group layers nested deeper than ",
                    std::to_string(TmxMapReader::kMaxGroupDepth));
    }
    // A separate value for the inside of this group; siblings that follow it still get the outer
    // one.
    Inherited inner;
    inner.visible = inherited.visible && visibleOf(node);
    inner.opacity = inherited.opacity * opacityOf(node);
    inner.depth = inherited.depth + 1;
    return readChildren(node, inner);
}

} // namespace

RefPtr<TmxMap> TmxMapReader::parse(std::string_view document, const std::string& source) {
    // The map is held by the returned RefPtr and outlives the temporary Parser.
    return Parser(source).parse(document);
}

RefPtr<TmxMap> TmxMapReader::load(const std::string& fileName) {
    auto document = FileUtils::getInstance()->getStringFromFile(fileName);
    // The pointer leads into the local optional, which lives until parseFile has returned.
    return parseFile(document ? &*document : nullptr, fileName);
}

RefPtr<TmxMap> TmxMapReader::loadResource(const std::string& fileName) {
    // The text belongs to FileUtils and is valid only until its kept texts change, so it is parsed
    // at once and not stored.
    return parseFile(FileUtils::getInstance()->getResourceString(fileName), fileName);
}

RefPtr<TmxMap> TmxMapReader::parseFile(const std::string* document, const std::string& fileName) {
    if (!document) {
        ORCHARD_LOGE(TAG, "%s: tile map file not found or unreadable", fileName.c_str());
        return nullptr;
    }
    auto map = parse(*document, fileName);
    if (map) {
        // Set only for maps that came from a file; parse alone leaves the name empty.
        map->setFileName(fileName);
    }
    return map;
}

} // namespace engine
