/*
 * Reads maps from fixture files and from documents built in the test, and checks both what a good
 * map yields and how a bad one is refused. The board tests run once for each data encoding and
 * expect the same map from all of them. Inline documents come from the builders in tmx_test, by
 * default 3 x 3 tiles in size. A map that cannot be used gives a null pointer and a line in the
 * log, while a smaller flaw, such as an unreadable property, costs that item and not the map.
 */
#include "engine/io/tmx/TmxMapReader.h"

#include "TmxDocuments.h"
#include "engine/io/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::FileUtils;
using engine::RefPtr;
using engine::Size;
using engine::TmxLayer;
using engine::TmxMap;
using engine::TmxMapReader;
using engine::Variant;
using testing_support::LogCapture;
using namespace tmx_test;

namespace {

// Flip flags share the 32-bit value with the tile id, so test data writes a flipped tile as id |
// flag, and a lookup has to split the two again.
constexpr uint32_t H = TmxLayer::kFlippedHorizontally;
constexpr uint32_t V = TmxLayer::kFlippedVertically;
constexpr uint32_t D = TmxLayer::kFlippedDiagonally;

const char* const kBoardEncodings[] = {"csv", "base64", "zlib", "gzip", "xml"};

RefPtr<TmxMap> loadBoard(const std::string& encoding) {
    FileUtils::getInstance()->setSearchPaths({testing_support::fixturePath("maps")});
    return TmxMapReader::load("board_" + encoding + ".tmx");
}

// The line breaks and spaces make the decoder skip white space at both ends.
std::string base64Data(const std::string& bytes) {
    return "\n   " + base64Encode(bytes) + "\n  ";
}

// The board fixtures hold one level map in every data form; see make_board_maps.py beside
// them for the layout.
class BoardFixture : public testing::TestWithParam<const char*> {};

TEST_P(BoardFixture, ReadsSizesTilesetsLayersAndProperties) {
    RefPtr<TmxMap> map = loadBoard(GetParam());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getMapSize(), Size(9, 9));
    EXPECT_EQ(map->getTileSize(), Size(76, 76));
    // The name stays as it was passed to load, not the full path found through the search path.
    EXPECT_EQ(map->getFileName(), std::string("board_") + GetParam() + ".tmx");

    ASSERT_EQ(map->getTilesets().size(), 2u);
    const auto& elements = map->getTilesets()[0];
    EXPECT_EQ(elements.name, "elements");
    EXPECT_EQ(elements.firstGid, 1u);
    EXPECT_FALSE(elements.isExternal());
    EXPECT_EQ(elements.tileCount, 100);
    EXPECT_EQ(elements.columns, 10);
    EXPECT_EQ(elements.imageSource, "elements.png");
    EXPECT_EQ(elements.imageSize, Size(760, 760));
    const auto& side = map->getTilesets()[1];
    EXPECT_EQ(side.firstGid, 101u);
    EXPECT_EQ(side.source, "side.tsx");
    // The first tileset covers ids 1 to 100 and the second begins at 101, so 102 belongs to the
    // second. The check compares addresses, so getTilesetForGID must point into the map's own list
    // and not at a copy.
    EXPECT_EQ(map->getTilesetForGID(102), &side);

    std::vector<std::string> names;
    for (const auto& layer : map->getLayers()) {
        names.push_back(layer->getLayerName());
        EXPECT_EQ(layer->isVisible(), layer->getLayerName() != "layer1");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"layer0", "layer1", "layer2", "layer3", "layer4",
                                               "layer6"}));

    // Variant equality includes the kind, so these lines also check that the property type is
    // applied: 20 has to arrive as an int, not as the text "20".
    EXPECT_EQ(map->getProperty("name"), Variant("fixture board"));
    EXPECT_EQ(map->getProperty("moves"), Variant(20));
    EXPECT_EQ(map->getProperty("speed"), Variant(1.25));
    EXPECT_EQ(map->getProperty("shuffle"), Variant(true));
    EXPECT_EQ(map->getLayer("layer0")->getProperty("title"), Variant("board"));
    EXPECT_EQ(map->getLayer("layer1")->getProperties(),
              (engine::VariantMap{{"13", Variant(16)}, {"73", Variant(76)}}));
    EXPECT_EQ(map->getLayer("layer6")->getProperty("depth"), Variant(0.5));
    EXPECT_EQ(map->getLayer("layer6")->getProperty("shown"), Variant(false));
}

TEST_P(BoardFixture, LooksUpTilesWithRowsFromTheTopAndFlagsMasked) {
    RefPtr<TmxMap> map = loadBoard(GetParam());
    ASSERT_TRUE(map);
    struct Case {
        const char* layer;
        int x, y;
        uint32_t gid, flags;
    };
    // Coordinates count from the top left, x first. The cases with H and V | D must give a plain
    // id next to the flags, and the last three lie just outside the 9 x 9 map, where both lookups
    // give 0.
    const Case cases[] = {
        {"layer0", 0, 0, 1, 0},  {"layer0", 0, 8, 0, 0},   {"layer0", 8, 8, 0, 0},
        {"layer0", 1, 8, 1, 0},  {"layer0", 4, 0, 2, H},   {"layer0", 4, 4, 3, V | D},
        {"layer1", 1, 5, 31, 0}, {"layer1", 1, 2, 32, 0},  {"layer1", 7, 5, 31, 0},
        {"layer1", 4, 8, 33, 0}, {"layer1", 4, 0, 0, 0},   {"layer2", 2, 6, 41, 0},
        {"layer2", 5, 3, 42, 0}, {"layer3", 2, 4, 51, 0},  {"layer3", 6, 4, 52, 0},
        {"layer3", 4, 0, 53, 0}, {"layer3", 4, 7, 54, 0},  {"layer4", 8, 0, 61, 0},
        {"layer4", 8, 1, 0, 0},  {"layer6", 0, 3, 101, 0}, {"layer6", 8, 3, 102, H},
        {"layer0", 9, 0, 0, 0},  {"layer0", 0, 9, 0, 0},   {"layer0", -1, 4, 0, 0},
    };
    for (const auto& c : cases) {
        TmxLayer* layer = map->getLayer(c.layer);
        ASSERT_NE(layer, nullptr) << c.layer;
        EXPECT_EQ(layer->getTileGIDAt(c.x, c.y), c.gid) << c.layer << " " << c.x << "," << c.y;
        EXPECT_EQ(layer->getTileFlagsAt(c.x, c.y), c.flags) << c.layer << " " << c.x << "," << c.y;
    }
}

TEST_P(BoardFixture, HoldsTheSameTilesAsTheCsvForm) {
    RefPtr<TmxMap> csv = loadBoard("csv");
    RefPtr<TmxMap> map = loadBoard(GetParam());
    ASSERT_TRUE(csv && map);
    ASSERT_EQ(map->getLayers().size(), csv->getLayers().size());
    for (size_t i = 0; i < csv->getLayers().size(); ++i) {
        EXPECT_EQ(map->getLayers()[i]->getTiles(), csv->getLayers()[i]->getTiles()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDataForm, BoardFixture, testing::ValuesIn(kBoardEncodings));

TEST(TmxMapReader, ReadsEachDataFormOfANonSquareMap) {
    // Five columns, two rows: a reader that mixes up width and height misplaces tiles here.
    std::vector<uint32_t> tiles = {1, 2, 3, 4, 5, 6 | H, 7, 0x0ABCDEF, 9, 0};
    std::string packed = packTiles(tiles);
    const std::pair<std::string, std::string> forms[] = {
        {R"( encoding="csv")", "\n" + csvOf(tiles) + "\n"},
        {R"( encoding="base64")", base64Data(packed)},
        {R"( encoding="base64" compression="zlib")", base64Data(zlibCompress(packed))},
        {R"( encoding="base64" compression="gzip")", base64Data(gzipCompress(packed))},
    };
    for (const auto& [attributes, text] : forms) {
        auto map = TmxMapReader::parse(mapDocument(layerElement("l", attributes, text), 5, 2));
        ASSERT_TRUE(map) << attributes;
        TmxLayer* layer = map->getLayer("l");
        EXPECT_EQ(layer->getTiles(), tiles) << attributes;
        // Tile (x, y) sits at index y * 5 + x: (4, 0) is index 4 and holds 5, (0, 1) is index 5
        // and holds 6 | H, and (3, 1) is index 8 and holds 9.
        EXPECT_EQ(layer->getTileGIDAt(4, 0), 5u) << attributes;
        EXPECT_EQ(layer->getTileGIDAt(0, 1), 6u) << attributes;
        EXPECT_EQ(layer->getTileFlagsAt(0, 1), H) << attributes;
        EXPECT_EQ(layer->getTileGIDAt(3, 1), 9u) << attributes;
    }
}

// One refused document: what names it in failure messages, and logged is a piece of text the log
// must contain.
struct BadMap {
    const char* what;
    std::string document;
    const char* logged;
};

// A default map has 3 x 3 = 9 tiles, so count 9 gives a valid layer, 8 one that is short and 10
// one that is long.
std::string csvLayer(size_t count, const std::string& name = "l") {
    return layerElement(name, R"( encoding="csv")", csvOf(countingTiles(count)));
}

// Wraps one complete layer in depth groups, so that nothing but the depth can cause a refusal.
std::string nestedGroups(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<group name=\"g\">";
        close += "</group>";
    }
    return open + csvLayer(9) + close;
}

// A 3 x 3 map whose one layer holds this CSV text.
std::string csvMap(const std::string& text) {
    return mapDocument(layerElement("l", R"( encoding="csv")", text));
}

// A 3 x 3 map whose one layer holds these bytes in base64, said to be compressed this way.
std::string base64Map(const std::string& bytes, const std::string& compression = "") {
    std::string attributes = R"( encoding="base64")";
    if (!compression.empty()) {
        attributes += " compression=\"" + compression + "\"";
    }
    return mapDocument(layerElement("l", attributes, base64Data(bytes)));
}

std::vector<BadMap> badMaps() {
    const std::string good = mapDocument(csvLayer(9));
    const std::string nine = packTiles(countingTiles(9));
    const std::string eight = packTiles(countingTiles(8));
    const std::string ten = packTiles(countingTiles(10));
    std::string corrupt = zlibCompress(nine);
    // XOR with a nonzero value is sure to change the byte, so the data is damaged whatever zlib
    // produced; the header and the length stay as they were.
    corrupt[corrupt.size() / 2] ^= 0x55;
    std::string manyLayers;
    // The <= makes one layer more than allowed; the names differ so that the count is the sole
    // fault.
    for (size_t i = 0; i <= TmxMapReader::kMaxTileLayers; ++i) {
        manyLayers += csvLayer(9, "l" + std::to_string(i));
    }
    // Width is left out so that a case can omit it or put its own value in front; the leading
    // space separates the two.
    const std::string size = R"( height="3" tilewidth="76" tileheight="76")";
    const std::string side = std::to_string(TmxMapReader::kMaxMapSide + 1);
    // 4294967296 is the first value beyond 32 bits, and the trailing comma counts as a tenth,
    // empty value. In "'five' at tile 4" the index counts from 0. Nine tiles are 36 bytes: plain
    // base64 of eight tiles decodes to 32 and is reported by its tile count, while ten tiles pass
    // the byte limit and are reported as damaged base64. Compressed data has to unpack to exactly
    // 36 bytes, so short and long both count as damaged zlib.
    return {
        {"empty", "", "not well-formed"},
        {"truncated", good.substr(0, good.size() / 2), "not well-formed"},
        {"not a map", "<tileset firstgid=\"1\"/>", "root element"},
        {"isometric", mapElement(R"(orientation="isometric" width="3")" + size, ""), "orthogonal"},
        {"infinite", mapDocument("", 3, 3, R"( infinite="1")"), "infinite"},
        {"no width", mapElement(size, ""), "size"},
        {"width 0", mapElement(R"(width="0")" + size, ""), "size"},
        {"negative", mapElement(R"(width="-3")" + size, ""), "size"},
        {"width with junk", mapElement(R"(width="3x")" + size, ""), "size"},
        {"too wide", mapElement("width=\"" + side + "\"" + size, ""), "size"},
        {"too tall", mapDocument("", 1, TmxMapReader::kMaxMapSide + 1), "size"},
        {"huge", mapDocument("", 100000, 100000), "size"},
        {"tile too big", mapElement(R"(width="3" height="3" tilewidth="5000" tileheight="1")", ""),
         "size"},
        {"layer too wide",
         mapDocument(layerElement("l", R"( encoding="csv")", "1", R"( width="300" height="1")")),
         "layer 'l'"},
        {"unknown encoding", mapDocument(layerElement("l", R"( encoding="b64")", "AAAA")),
         "unknown layer data encoding 'b64'"},
        {"zstd", base64Map(nine, "zstd"), "compression 'zstd'"},
        {"csv short", csvMap(csvOf(countingTiles(8))), "8 tiles, expected 9"},
        {"csv long", csvMap(csvOf(countingTiles(10))), "more than 9"},
        {"csv trailing comma", csvMap(csvOf(countingTiles(9)) + ","), "more than 9"},
        {"csv word", csvMap("1,2,3,4,five,6,7,8,9"), "'five' at tile 4"},
        {"csv negative", csvMap("1,2,3,4,-5,6,7,8,9"), "'-5'"},
        {"csv overflow", csvMap("1,2,3,4,4294967296,6,7,8,9"), "'4294967296'"},
        {"base64 short", base64Map(eight), "8 tiles, expected 9"},
        {"base64 long", base64Map(ten), "damaged base64"},
        {"base64 broken", mapDocument(layerElement("l", R"( encoding="base64")", "AAAA*AAA")),
         "damaged base64"},
        {"zlib corrupt", base64Map(corrupt, "zlib"), "damaged zlib"},
        {"zlib truncated", base64Map(zlibCompress(nine).substr(0, 12), "zlib"), "damaged zlib"},
        {"zlib short", base64Map(zlibCompress(eight), "zlib"), "damaged zlib"},
        {"zlib long", base64Map(zlibCompress(ten), "zlib"), "damaged zlib"},
        {"gzip called zlib", base64Map(gzipCompress(nine), "zlib"), "damaged zlib"},
        {"zlib called gzip", base64Map(zlibCompress(nine), "gzip"), "damaged gzip"},
        {"xml short", mapDocument(R"(<layer name="l"><data><tile/><tile gid="2"/></data></layer>)"),
         "2 tiles, expected 9"},
        {"xml bad gid", mapDocument(R"(<layer name="l"><data><tile gid="x"/></data></layer>)"),
         "unreadable gid"},
        {"too many layers", mapDocument(manyLayers), "more tile layers"},
        {"groups too deep", mapDocument(nestedGroups(TmxMapReader::kMaxGroupDepth + 1)),
         "nested deeper"},
        {"bad layer inside a group", mapDocument("<group name=\"g\">" + csvLayer(8) + "</group>"),
         "8 tiles"},
    };
}

TEST(TmxMapReader, RefusesDamagedOrOversizedMapsWithALogLine) {
    for (const auto& bad : badMaps()) {
        LogCapture log;
        EXPECT_FALSE(TmxMapReader::parse(bad.document, "bad.tmx")) << bad.what;
        EXPECT_TRUE(log.contains("tmx", "bad.tmx")) << bad.what << ": " << log.joined();
        EXPECT_TRUE(log.contains("tmx", bad.logged)) << bad.what << ": " << log.joined();
    }
}

TEST(TmxMapReader, RefusesADecompressionBombWithoutUnpackingIt) {
    // A megabyte of zeros packs into about a kilobyte; it must not pass for a 3 x 3 layer.
    std::string bomb = zlibCompress(std::string(size_t(1) << 20, '\0'));
    LogCapture log;
    auto map = TmxMapReader::parse(mapDocument(
        layerElement("l", R"( encoding="base64" compression="zlib")", base64Data(bomb))));
    EXPECT_FALSE(map);
    // Passing the expected 36 bytes is reported like other damage, so the log reads the same as
    // for the case "zlib long".
    EXPECT_TRUE(log.contains("tmx", "damaged zlib"));
}

TEST(TmxMapReader, RefusesADocumentBeyondTheSizeLimit) {
    // The padding alone is as long as the limit, so the markup around it takes the document over.
    // It sits in an XML comment, which leaves size as the sole reason to refuse.
    std::string padding(TmxMapReader::kMaxDocumentBytes, ' ');
    LogCapture log;
    EXPECT_FALSE(TmxMapReader::parse(mapDocument(csvLayer(9) + "<!--" + padding + "-->")));
    EXPECT_TRUE(log.contains("tmx", "too large"));
}

TEST(TmxMapReader, AcceptsTheLargestMapAndLayerCount) {
    const int side = TmxMapReader::kMaxMapSide;
    // One id everywhere compresses well, so the text of kMaxTileLayers full layers stays below the
    // document limit. The size_t cast comes before the multiplication so that it is not done in
    // int.
    std::string packed = zlibCompress(packTiles(std::vector<uint32_t>(size_t(side) * side, 7)));
    std::string body;
    for (size_t i = 0; i < TmxMapReader::kMaxTileLayers; ++i) {
        body += layerElement("l" + std::to_string(i), R"( encoding="base64" compression="zlib")",
                             base64Data(packed));
    }
    auto map = TmxMapReader::parse(mapDocument(body, side, side));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getLayers().size(), TmxMapReader::kMaxTileLayers);
    EXPECT_EQ(map->getLayers().back()->getTileGIDAt(side - 1, side - 1), 7u);
}

TEST(TmxMapReader, SkipsWhatItCannotUseAndKeepsTheMap) {
    LogCapture log;
    // A tileset needs a positive firstgid, as 0 stands for an empty cell, and tile sizes that are
    // not negative. Each refused one is logged by name, and "fine" after them shows that reading
    // goes on.
    auto map = TmxMapReader::parse(mapDocument(R"(
 <properties>
  <property name="moves" type="int" value="twenty"/>
  <property name="kept" value="yes"/>
 </properties>
 <tileset firstgid="x" name="broken"/>
 <tileset firstgid="1" name="negative" tilewidth="-76" tileheight="76"/>
 <tileset firstgid="0" name="zero"/>
 <tileset firstgid="5" name="fine" tilewidth="76" tileheight="76"/>
 <objectgroup id="3" name="notes"><object id="1" x="0" y="0"/></objectgroup>
 <imagelayer id="4" name="backdrop"><image source="sky.png"/></imagelayer>
)" + csvLayer(9) + " <layer name=\"empty\"/>\n"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->getTilesets().size(), 1u);
    EXPECT_EQ(map->getTilesets()[0].name, "fine");
    EXPECT_TRUE(log.contains("tmx", "'broken'"));
    EXPECT_TRUE(log.contains("tmx", "'negative'"));
    EXPECT_TRUE(log.contains("tmx", "'zero'"));
    // An int property whose text is no number is dropped rather than stored as 0 or as text.
    EXPECT_TRUE(map->getProperty("moves").isNull());
    EXPECT_EQ(map->getProperty("kept"), Variant("yes"));
    EXPECT_TRUE(log.contains("tmx", "'moves'"));
    // Only tile layers are layers; a tile layer without data is an empty one.
    ASSERT_EQ(map->getLayers().size(), 2u);
    // Nine zeros: the layer takes its size from the map.
    EXPECT_EQ(map->getLayer("empty")->getTiles(), std::vector<uint32_t>(9, 0));
    EXPECT_EQ(map->getLayer("notes"), nullptr);
}

TEST(TmxMapReader, GroupLayersPassOnVisibilityAndOpacity) {
    // Opacity multiplies on the way down: 0.5 * 0.5 = 0.25 for "shown". The layer "hidden" has no
    // visible attribute of its own and is invisible through its group, yet its tiles are still
    // read. An opacity that is no number counts as 1, and 7 is limited to 1.
    auto map = TmxMapReader::parse(mapDocument(R"(
 <group name="outer" opacity="0.5">
  <layer name="shown" opacity="0.5"><data encoding="csv">1,1,1,1,1,1,1,1,1</data></layer>
  <group name="inner" visible="0">
   <layer name="hidden"><data encoding="csv">2,2,2,2,2,2,2,2,2</data></layer>
  </group>
 </group>
 <layer name="top" visible="0" opacity="nonsense"><data encoding="csv">3,3,3,3,3,3,3,3,3</data></layer>
 <layer name="clamped" opacity="7"/>
)"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->getLayers().size(), 4u);
    EXPECT_TRUE(map->getLayer("shown")->isVisible());
    EXPECT_FLOAT_EQ(map->getLayer("shown")->getOpacity(), 0.25f);
    EXPECT_FALSE(map->getLayer("hidden")->isVisible());
    EXPECT_EQ(map->getLayer("hidden")->getTileGIDAt(2, 2), 2u);
    EXPECT_FALSE(map->getLayer("top")->isVisible());
    EXPECT_FLOAT_EQ(map->getLayer("top")->getOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(map->getLayer("clamped")->getOpacity(), 1.0f);

    // The deepest nesting allowed still reads.
    auto deep = TmxMapReader::parse(mapDocument(nestedGroups(TmxMapReader::kMaxGroupDepth)));
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->getLayer("l")->getTileGIDAt(2, 2), 9u);
}

TEST(TmxMapReader, LoadingAMissingFileGivesNullAndALogLine) {
    FileUtils::getInstance()->setSearchPaths({testing_support::fixturePath("maps")});
    LogCapture log;
    EXPECT_FALSE(TmxMapReader::load("map/99999.tmx"));
    EXPECT_TRUE(log.contains("tmx", "map/99999.tmx"));
}

TEST(TmxMapReader, LoadsFromInMemoryFiles) {
    // load goes through FileUtils, so a document added in memory needs no file on disk. Tile (2,
    // 1) is index 1 * 3 + 2 = 5 and holds 6.
    FileUtils::getInstance()->addMemoryFile("map/10001.tmx", mapDocument(csvLayer(9, "layer0")));
    auto map = TmxMapReader::load("map/10001.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getLayer("layer0")->getTileGIDAt(2, 1), 6u);
    EXPECT_EQ(map->getFileName(), "map/10001.tmx");
}

} // namespace
