/*
 * Checks the tile map model directly, with no XML involved: layers are built from raw tile words
 * and maps are filled through addTileset and addLayer. A raw word holds the tile id in its low 28
 * bits and flip or rotation flags above them, and lookups return the two parts separately. Lookups
 * that find nothing answer with zero or null.
 */
#include "engine/io/tmx/TmxMap.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using engine::RefPtr;
using engine::Size;
using engine::TmxLayer;
using engine::TmxMap;
using engine::TmxTileset;

namespace {

constexpr uint32_t H = TmxLayer::kFlippedHorizontally;
constexpr uint32_t V = TmxLayer::kFlippedVertically;
constexpr uint32_t D = TmxLayer::kFlippedDiagonally;
constexpr uint32_t X = TmxLayer::kRotatedHexagonal120;

TEST(TmxLayer, LooksUpByColumnAndRowFromTheTopWithoutFlags) {
    // Three columns, two rows, listed from the top-left corner.
    auto layer = TmxLayer::create("l", 3, 2, {1, 2 | H, 3, 4 | V | D, 0, 0x0FFFFFFFu | X});
    ASSERT_TRUE(layer);
    struct Case {
        int x, y;
        uint32_t gid, flags;
    };
    // With three columns, (0, 1) reads index 1 * 3 + 0 = 3, the word 4 | V | D. The last four
    // cases step just past each edge; without a column check, (3, 0) would also land on index 3
    // and return 4.
    const Case cases[] = {
        {0, 0, 1, 0},          {1, 0, 2, H}, {2, 0, 3, 0}, {0, 1, 4, V | D}, {1, 1, 0, 0},
        {2, 1, 0x0FFFFFFF, X}, {3, 0, 0, 0}, {0, 2, 0, 0}, {-1, 0, 0, 0},    {0, -1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layer->getTileGIDAt(c.x, c.y), c.gid) << c.x << "," << c.y;
        EXPECT_EQ(layer->getTileFlagsAt(c.x, c.y), c.flags) << c.x << "," << c.y;
    }
    // The stored word keeps its flag; only the lookups split it.
    EXPECT_EQ(layer->getTiles()[1], 2 | H);
    EXPECT_EQ(layer->getLayerSize(), Size(3, 2));
}

TEST(TmxLayer, RefusesTilesThatDoNotFillItsSize) {
    testing_support::LogCapture log;
    EXPECT_FALSE(TmxLayer::create("short", 3, 2, {1, 2, 3, 4, 5}));
    EXPECT_FALSE(TmxLayer::create("long", 1, 1, {1, 2}));
    // -1 * -1 is 1, which matches the one tile given, so comparing the product with the count is
    // not enough to refuse this.
    EXPECT_FALSE(TmxLayer::create("negative", -1, -1, {1}));
    EXPECT_TRUE(log.contains("tmx", "short"));
}

TEST(TmxMap, FindsTheTilesetOfATileIdWhateverTheOrderOfTilesets) {
    auto map = TmxMap::create(Size(9, 9), Size(76, 76));
    for (uint32_t first : {101u, 1u, 51u}) {
        TmxTileset tileset;
        tileset.firstGid = first;
        tileset.name = std::to_string(first);
        map->addTileset(tileset);
    }
    // A tileset covers ids from its firstGid up to the next higher firstGid, so 100 belongs to 51
    // and 101 starts the next. The highest one has no upper end.
    const std::pair<uint32_t, const char*> cases[] = {
        {1, "1"}, {50, "1"}, {51, "51"}, {100, "51"}, {101, "101"}, {0x0FFFFFFF, "101"},
    };
    for (const auto& [gid, name] : cases) {
        const TmxTileset* found = map->getTilesetForGID(gid);
        ASSERT_NE(found, nullptr) << gid;
        EXPECT_EQ(found->name, name) << gid;
    }
    EXPECT_EQ(map->getTilesetForGID(0), nullptr);

    auto empty = TmxMap::create(Size(1, 1), Size(1, 1));
    TmxTileset late;
    late.firstGid = 10;
    empty->addTileset(late);
    // 9 lies below the lowest firstGid, 10, so no tileset covers it.
    EXPECT_EQ(empty->getTilesetForGID(9), nullptr);
}

TEST(TmxMap, LayerLookUpGivesTheFirstOfANameOrNull) {
    auto map = TmxMap::create(Size(1, 1), Size(1, 1));
    map->addLayer(TmxLayer::create("a", 1, 1, {1}));
    map->addLayer(TmxLayer::create("a", 1, 1, {2}));
    ASSERT_NE(map->getLayer("a"), nullptr);
    EXPECT_EQ(map->getLayer("a")->getTileGIDAt(0, 0), 1u);
    EXPECT_EQ(map->getLayer("layer9"), nullptr);
    EXPECT_TRUE(map->getProperty("missing").isNull());
}

} // namespace
