#pragma once

#include "engine/base/RefPtr.h"
#include "engine/io/tmx/TmxMap.h"
#include "game/battle/model/BattleModelTypes.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The tile map of one level: the 9 x 9 board lies centred in it, and each layer says what its
// grids are made of. A tile id g of layers 1 to 4 names the "MapElement" row g + 10000, whose
// element ids say what the tile places. A missing map or layer reads as empty tiles.
class LevelMap {
public:
    static constexpr const char* kShapeLayerName = "layer0";
    static constexpr const char* kGateLayerName = "layer1";
    static constexpr const char* kBlockLayerName = "layer2";
    static constexpr const char* kCellLayerName = "layer3";
    static constexpr const char* kGridKindLayerName = "layer4";
    static constexpr int kMapElementKeyOffset = 10000;

    // Loads "map/<level id>.tmx", hides the layers the board is made from and reads the
    // portal links; answers false (and logs, naming the level) when there is no usable map.
    // A map already parsed from the same text is kept as it is: a level is played many times
    // in a run (the simulator plays thousands of battles), and its map parsed once.
    bool load(int levelId);
    // The folder the maps are read from, ending in '/': "map/" (through the search paths)
    // unless a folder of levels of its own is played (its "map/", and nothing else).
    static void setMapFolder(const std::string& folder);
    static std::string getMapFileName(int levelId);
    // Whether the map holds a grid of the board: a level without one cannot be played.
    bool hasBoard() const;
    void clear();

    engine::TmxMap* getMap() const { return _map.get(); }
    // The tile coordinates of a board position (rows counted from the top of the map).
    Vec2 convertGridPositionToMapPosition(const Vec2& position) const;
    // The tile id of the layer at a board position; 0 without a map, layer or tile.
    int getTileAt(const char* layerName, const Vec2& position) const;
    // Portal exit grid key -> the decimal grid key of its entrance.
    const std::unordered_map<int, std::string>& getPortalLinks() const { return _portalLinks; }

    // The element ids that a tile id places, from its "MapElement" row; false when the row
    // is missing or its list is not made of numbers.
    static bool getElementIdsOfTile(int tileId, std::vector<int>& ids);
    // The board position of a grid key written as text, when it is one.
    static bool readGridKey(const std::string& text, int& key);

private:
    void readPortalLinks(int levelId);
    engine::TmxLayer* findLayer(const char* layerName) const;

    RefPtr<engine::TmxMap> _map;
    // The text the map was parsed from, to know a load of the same map.
    std::string _source;
    // The board's layers by name, looked up once per parse: every grid of every battle asks.
    static constexpr size_t kBoardLayers = 5;
    std::array<std::pair<const char*, engine::TmxLayer*>, kBoardLayers> _layers{};
    std::unordered_map<int, std::string> _portalLinks;
    int _marginX = 0;
    int _marginY = 0;
};
