/*
 * Loads a level's tile map, works out where the board lies in it and answers which tile each layer
 * has at a board position. load() fills the margins, the layer table and the portal links
 * together, and clear() empties them together. Tile ids are turned into element ids through the
 * "MapElement" table, separately from any loaded map.
 */
#include "game/battle/model/LevelMap.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/tmx/TmxMapReader.h"
#include "game/battle/model/LevelText.h"
#include "game/battle/model/MapTile.h"
#include "game/data/MapElementData.h"
#include "game/data/PrototypeDataManager.h"

#include <cstring>

namespace {

constexpr const char* TAG = "Level";

// A function-local static is built on first use, so the folder is ready even for a caller that
// runs during static initialisation.
std::string& mapFolder() {
    static std::string folder = "map/";
    return folder;
}

void hideLayer(engine::TmxMap& map, const char* name) {
    if (engine::TmxLayer* layer = map.getLayer(name)) {
        layer->setVisible(false);
    }
}

// A portal link's exit key: an int property, or a text holding one.
bool readLinkValue(const engine::Variant& value, int& key) {
    // Checks the type first, so that a property of another kind, such as a bool or a float, is
    // rejected and not converted to text.
    const engine::Variant::Type type = value.getType();
    const bool canHoldKey =
        type == engine::Variant::Type::INTEGER || type == engine::Variant::Type::STRING;
    return canHoldKey && LevelMap::readGridKey(value.asString(), key);
}

} // namespace

// Adds the slash that getMapFileName relies on: "levels" becomes "levels/". An empty folder stays
// empty, which leaves a bare file name.
void LevelMap::setMapFolder(const std::string& folder) {
    mapFolder() = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string LevelMap::getMapFileName(int levelId) {
    return mapFolder() + std::to_string(levelId) + ".tmx";
}

// Only the shape layer decides, and a tile id of 0 means that there is no grid.
bool LevelMap::hasBoard() const {
    for (int x = 0; x < BoardSize::kColumns; ++x) {
        for (int y = 0; y < BoardSize::kRows; ++y) {
            if (getTileAt(kShapeLayerName, Vec2(float(x), float(y))) != 0) {
                return true;
            }
        }
    }
    return false;
}

bool LevelMap::load(int levelId) {
    const std::string fileName = getMapFileName(levelId);
    const std::string* document = engine::FileUtils::getInstance()->getResourceString(fileName);
    // Compares the text and not the level id, so a changed file is parsed again and two levels
    // with equal text share the parse.
    if (_map && document && *document == _source) {
        return true;
    }
    // Everything from the previous map goes before the parse, so a failed load leaves no map, and
    // the next call tries again.
    clear();
    _map = engine::TmxMapReader::loadResource(fileName);
    if (!_map) {
        ORCHARD_LOGW(TAG, "level %d: no usable tile map \"%s\"", levelId, fileName.c_str());
        return false;
    }
    _source = document ? *document : std::string();
    // The board is centred on both axes; a map whose sides differ from 9 by an odd number
    // leans one tile to the left or to the top.
    _marginX = (static_cast<int>(_map->getMapSize().width) - BoardSize::kColumns) / 2;
    // A height of 11 gives a margin of 1 on both sides; a height of 12 also gives 1, which leaves
    // 2 rows below the board.
    _marginY = (static_cast<int>(_map->getMapSize().height) - BoardSize::kRows) / 2;
    for (const char* name :
         {kShapeLayerName, kGateLayerName, kBlockLayerName, kCellLayerName, kGridKindLayerName}) {
        // A missing layer is only logged; its tiles then read as 0.
        if (!_map->getLayer(name)) {
            ORCHARD_LOGW(TAG, "level %d: the tile map has no layer \"%s\"", levelId, name);
        }
    }
    hideLayer(*_map, kBlockLayerName);
    hideLayer(*_map, kGateLayerName);
    readPortalLinks(levelId);
    hideLayer(*_map, kCellLayerName);
    hideLayer(*_map, kGridKindLayerName);
    size_t slot = 0;
    for (const char* name :
         {kShapeLayerName, kGateLayerName, kBlockLayerName, kCellLayerName, kGridKindLayerName}) {
        // A missing layer is stored as null under its name, so later lookups for it end in the
        // table as well.
        _layers[slot++] = {name, _map->getLayer(name)};
    }
    return true;
}

// Names are compared by content, since equal string constants need not share an address. Names
// outside the table are looked up in the map itself.
engine::TmxLayer* LevelMap::findLayer(const char* layerName) const {
    for (const auto& [name, layer] : _layers) {
        if (name && std::strcmp(name, layerName) == 0) {
            return layer;
        }
    }
    return _map ? _map->getLayer(layerName) : nullptr;
}

// Each property of the gate layer is one link, with the entrance key as its name and the exit key
// as its value.
void LevelMap::readPortalLinks(int levelId) {
    engine::TmxLayer* gates = _map->getLayer(kGateLayerName);
    if (!gates) {
        return;
    }
    for (const auto& [name, value] : gates->getProperties()) {
        int entrance = 0;
        int exit = 0;
        if (!readGridKey(name, entrance) || !readLinkValue(value, exit)) {
            ORCHARD_LOGW(TAG, "level %d: portal link \"%s\" names no grids; skipped", levelId,
                         name.c_str());
            continue;
        }
        // The direction is reversed, because a refill starts at the exit and needs its entrance.
        // If two entrances name the same exit, the one read last stays.
        _portalLinks[exit] = name;
    }
}

// The layer table holds raw pointers taken from the map, so it must be emptied whenever the map is
// dropped.
void LevelMap::clear() {
    _map = nullptr;
    _source.clear();
    _layers = {};
    _portalLinks.clear();
    _marginX = 0;
    _marginY = 0;
}

// Board rows count upwards and map rows downwards, so y is mirrored. With margins of 1, position
// (0, 0) maps to tile (1, 9) and (0, 8) to tile (1, 1).
Vec2 LevelMap::convertGridPositionToMapPosition(const Vec2& position) const {
    return Vec2(static_cast<float>(_marginX) + position.x,
                static_cast<float>(_marginY + BoardSize::kRows - 1) - position.y);
}

int LevelMap::getTileAt(const char* layerName, const Vec2& position) const {
    engine::TmxLayer* layer = findLayer(layerName);
    if (!layer) {
        return 0;
    }
    const Vec2 tile = convertGridPositionToMapPosition(position);
    return static_cast<int>(
        layer->getTileGIDAt(static_cast<int>(tile.x), static_cast<int>(tile.y)));
}

// Tile 25 reads row 10025. A missing row or one of another type makes the cast null, and the
// answer is false.
bool LevelMap::getElementIdsOfTile(int tileId, std::vector<int>& ids) {
    auto* element =
        dynamic_cast<MapElementData*>(PrototypeDataManager::getInstance()->getDataEntity(
            "MapElement", tileId + kMapElementKeyOffset));
    return element && readLevelIntList(element->getElementId(), ",", ids);
}

// Negative values are refused before the key is split into column and row. On failure the caller's
// key is left unchanged.
bool LevelMap::readGridKey(const std::string& text, int& key) {
    int value = 0;
    if (!readLevelInt(text, value) || value < 0 ||
        BoardSize::keyColumn(value) >= BoardSize::kColumns ||
        BoardSize::keyRow(value) >= BoardSize::kRows) {
        return false;
    }
    key = value;
    return true;
}
