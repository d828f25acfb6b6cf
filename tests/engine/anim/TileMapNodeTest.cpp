/*
 * Loads a small tile map from in-memory files and checks the quads that it draws. The fixture
 * registers the map, an external tileset and both pictures, then installs a recording renderer.
 * The tests create the map, change or nest it, run one frame and read the recorded batches.
 * Positions, texture coordinates and quad counts tell which tiles were drawn and how.
 */
#include "engine/anim/TileMapNode.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/StageFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// 3 x 2 tiles of 10 x 10: the top row holds tile 1, nothing, tile 2; the bottom row only a
// mirrored tile 2 in the middle. "layer6" is hidden in the file.
const char* kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="3" height="2"
     tilewidth="10" tileheight="10" infinite="0">
 <tileset firstgid="1" name="t" tilewidth="10" tileheight="10" tilecount="2" columns="2">
  <image source="tiles.png" width="20" height="10"/>
 </tileset>
 <tileset firstgid="3" source="sets/side.tsx"/>
 <layer id="1" name="layer0" width="3" height="2"><data encoding="csv">1,0,2,
0,2147483650,0</data></layer>
 <layer id="2" name="layer1" width="3" height="2"><data encoding="csv">0,0,0,3,0,0</data></layer>
 <layer id="3" name="layer6" width="3" height="2" visible="0"><data encoding="csv">
1,1,1,1,1,1</data></layer>
</map>)";

// The picture's path is relative to this tileset and not to the map, which is why it is registered
// as maps/sets/side.png. The first gid, 3, stands in the map, so this tileset's only tile is
// number 3 there.
const char* kSide = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset name="side" tilewidth="10" tileheight="10" tilecount="1" columns="1">
 <image source="side.png" width="10" height="10"/>
</tileset>)";

// The picture stays blank because the tests look at its size and not at its pixels.
std::string png(int w, int h) {
    testing_support::TempDir dir;
    Image image(w, h);
    image.savePNG(dir.file("p.png"));
    return FileUtils::readFile(dir.file("p.png")).value_or("");
}

class TileMapNodeTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        auto* files = FileUtils::getInstance();
        files->addMemoryFile("maps/test.tmx", kMap);
        files->addMemoryFile("maps/tiles.png", png(20, 10));
        files->addMemoryFile("maps/sets/side.tsx", kSide);
        files->addMemoryFile("maps/sets/side.png", png(10, 10));
        // Handed over to the scene manager on the next line; the member is just a view for reading
        // the batches.
        renderer = new RecordingRenderer();
        SceneManager::getInstance()->setRenderer(std::unique_ptr<Renderer>(renderer));
    }
    // Joins the quads of successive batches in drawing order, so an index follows layers and then
    // cells. The flag chooses between normal batches and those drawn into the stencil.
    std::vector<Quad> drawnQuads(bool stencil = false) const {
        std::vector<Quad> quads;
        for (const auto& batch : renderer->batches) {
            if (batch.stencil == stencil) {
                quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
            }
        }
        return quads;
    }
    RecordingRenderer* renderer = nullptr;
};

TEST_F(TileMapNodeTest, DrawsTheVisibleLayersTilesWithRowsFromTheTop) {
    RefPtr<TileMapNode> map = TileMapNode::create("maps/test.tmx");
    ASSERT_NE(map, nullptr);
    // 3 columns and 2 rows of 10 x 10 tiles.
    EXPECT_EQ(map->getContentSize(), Size(30, 20));
    ASSERT_NE(map->getLayer("layer6"), nullptr);
    EXPECT_FALSE(map->getLayer("layer6")->isVisible());
    scene->addChild(map.get());
    frames(1);
    std::vector<Quad> quads = drawnQuads();
    // Empty cells give no quad. The hidden layer6 would have added six.
    ASSERT_EQ(quads.size(), 4u); // Three of layer0, one of layer1 from the external tileset.
    // Tile 1 at column 0 of the top row: x 0..10, y 10..20, the left half of the picture.
    EXPECT_EQ(quads[0].bl.x, 0);
    EXPECT_EQ(quads[0].bl.y, 10);
    // The picture is 20 wide and tile 1 ends at 10, so its right edge is at 10 / 20.
    EXPECT_EQ(quads[0].tr.u, 0.5f);
    // The mirrored tile 2 in the bottom row: its picture runs right to left.
    const Quad& mirrored = quads[2];
    EXPECT_EQ(mirrored.bl.x, 10);
    EXPECT_EQ(mirrored.bl.y, 0);
    // Tile 2 covers u from 0.5 to 1.0. Mirroring swaps the ends, so the left corner gets 1.0 and
    // the right one 0.5.
    EXPECT_EQ(mirrored.bl.u, 1.0f);
    EXPECT_EQ(mirrored.br.u, 0.5f);
    // The cell holds 2147483650, which is 2^31 + 2. The top bit is the format's flag for
    // horizontal mirroring and must be removed before the number is used as a tile id.
    EXPECT_EQ(map->getLayer("layer0")->getTileGIDAt(1, 1), 2u);
}

TEST_F(TileMapNodeTest, ALayerTakenOutIsNotDrawn) {
    RefPtr<TileMapNode> map = TileMapNode::create("maps/test.tmx");
    map->removeChild(map->getLayer("layer0"));
    // The lookup by name must forget the layer too, or it would hand out one that is no longer
    // part of the map.
    EXPECT_EQ(map->getLayer("layer0"), nullptr);
    scene->addChild(map.get());
    frames(1);
    // What remains is the single tile of layer1, as layer6 is still hidden.
    EXPECT_EQ(drawnQuads().size(), 1u);
}

TEST_F(TileMapNodeTest, ServesAsTheStencilOfAClippingNode) {
    RefPtr<TileMapNode> map = TileMapNode::create("maps/test.tmx");
    auto clip = ClippingNode::create(map.get());
    clip->addChild(LayerColor::create({255, 0, 0, 255}, 30, 20).get());
    scene->addChild(clip.get());
    frames(1);
    EXPECT_EQ(renderer->steps, "[0SS|B]"); // One stencil batch per tileset picture.
    // The same four tiles as in a normal draw, this time found in the stencil batches.
    EXPECT_EQ(drawnQuads(true).size(), 4u);
}

TEST_F(TileMapNodeTest, AMissingOrDamagedMapGivesNull) {
    testing_support::LogCapture log;
    EXPECT_EQ(TileMapNode::create("maps/none.tmx"), nullptr);
    // The tag is cut off, so the XML cannot be parsed. The result must be null and the log must
    // name the path.
    FileUtils::getInstance()->addMemoryFile("maps/bad.tmx", "<map");
    EXPECT_EQ(TileMapNode::create("maps/bad.tmx"), nullptr);
    EXPECT_TRUE(log.contains("anim", "maps/bad.tmx"));
}

} // namespace
