// Pictures drawn from sprite sheets: a frame answers for the picture it copies, with the
// sheet's texture and the frame's rectangle, so sprites of one sheet batch into one draw call
// with the right texture coordinates; a picture of the same name earlier on the search path
// wins over the frame; a damaged sheet list or frame is skipped with a log line.
#include "RecordingRenderer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StageFixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string frameEntry(const std::string& name, const std::string& rect, bool rotated = false) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") + "</dict>";
}

class SpriteSheetTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        root = fs::temp_directory_path() / ("orchard-sheets-" + std::to_string(::getpid()));
        fs::create_directories(root / "res" / "config");
        fs::create_directories(root / "res" / "atlas");
        fs::create_directories(root / "mine");
        // The sheet: 40 x 20 pixels, "a.png" red on the left half, "b.png" blue on the right.
        Image sheet(40, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                sheet.setPixel(x, y, x < 20 ? 0xff0000ff : 0x0000ffff);
            }
        }
        sheet.savePNG((root / "res/atlas/s.png").string());
        for (const char* own : {"a.png", "b.png", "d.png", "e.png"}) {
            Image::filled(20, 20, 0x00ff00ff).savePNG((root / "res" / own).string());
        }
        write("res/atlas/s.plist",
              "<plist><dict><key>frames</key><dict>" + frameEntry("a.png", "{{0,0},{20,20}}") +
                  frameEntry("b.png", "{{20,0},{20,20}}") +
                  frameEntry("c.png", "{{0,0},{20,20}}") + // Copies no picture.
                  frameEntry("d.png", "{{0,0},{20,20}}", true) + frameEntry("e.png", "{{0,0}}") +
                  "</dict><key>metadata</key><dict><key>textureFileName</key>"
                  "<string>s.png</string></dict></dict></plist>");
        write("res/config/SpriteSheets.plist",
              "<plist><dict><key>sheets</key><array><string>atlas/s.plist</string>"
              "<string>atlas/none.plist</string></array></dict></plist>");
        FileUtils::getInstance()->setSearchPaths({(root / "res").string()});
        auto owned = std::make_unique<RecordingRenderer>();
        recorder = owned.get();
        SceneManager::getInstance()->setRenderer(std::move(owned));
    }
    void TearDown() override {
        testing_support::resetEngine();
        fs::remove_all(root);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream((root / name).string()) << text;
    }
    fs::path root;
    RecordingRenderer* recorder = nullptr;
};

TEST_F(SpriteSheetTest, PicturesOfOneSheetDrawFromItsTextureInOneCall) {
    testing_support::LogCapture logs;
    auto a = Sprite::create("a.png");
    auto b = Sprite::create("b.png");
    ASSERT_NE(a->getTexture(), nullptr);
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getContentSize(), Size(20, 20));
    scene->addChild(a);
    scene->addChild(b);
    SceneManager::getInstance()->drawScene();
    ASSERT_EQ(recorder->batches.size(), 1u);
    const auto& quads = recorder->batches[0].quads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].bl.u, 0.0f);
    EXPECT_FLOAT_EQ(quads[0].br.u, 0.5f);
    EXPECT_FLOAT_EQ(quads[1].bl.u, 0.5f);
    EXPECT_FLOAT_EQ(quads[1].br.u, 1.0f);
    EXPECT_FLOAT_EQ(quads[1].tl.v, 0.0f);
    EXPECT_FLOAT_EQ(quads[1].bl.v, 1.0f);
    // The frames the sheet could not give are skipped, each with a line, and their pictures
    // come from their own files.
    EXPECT_TRUE(logs.contains("sprite-sheet", "c.png"));
    EXPECT_TRUE(logs.contains("sprite-sheet", "rotated"));
    EXPECT_TRUE(logs.contains("sprite-sheet", "bad rectangle"));
    EXPECT_TRUE(logs.contains("sprite-sheet", "none.plist"));
    for (const char* own : {"d.png", "e.png"}) {
        SpriteFrame frame = SpriteFrameCache::getInstance()->getPicture(own);
        ASSERT_TRUE(frame) << own;
        EXPECT_NE(frame.texture, a->getTexture()) << own;
        EXPECT_EQ(frame.rect, Rect(0, 0, 20, 20)) << own;
    }
}

TEST_F(SpriteSheetTest, AFolderEarlierOnTheSearchPathKeepsItsOwnPicture) {
    Image::filled(10, 10, 0xffffffff).savePNG((root / "mine/a.png").string());
    FileUtils::getInstance()->setSearchPaths({(root / "mine").string(), (root / "res").string()});
    SpriteFrame mine = SpriteFrameCache::getInstance()->getPicture("a.png");
    SpriteFrame sheet = SpriteFrameCache::getInstance()->getPicture("b.png");
    ASSERT_TRUE(mine && sheet);
    EXPECT_NE(mine.texture, sheet.texture);
    EXPECT_EQ(mine.rect, Rect(0, 0, 10, 10));
    EXPECT_EQ(sheet.rect, Rect(20, 0, 20, 20));
}

TEST_F(SpriteSheetTest, DigitsAndParticlesDrawInsideTheirFrame) {
    // "b.png" as a strip of two 10-unit glyphs: "1" is its right half, the sheet's last
    // quarter.
    auto digits = LabelAtlas::create("1", "b.png", 10, 20, '0');
    auto particles = ParticleSystem::createWithTotalParticles(1);
    particles->setSpriteFrame(SpriteFrameCache::getInstance()->getPicture("a.png"));
    particles->setEmissionRate(1000);
    particles->setLife(10);
    particles->setDuration(-1);
    scene->addChild(digits);
    scene->addChild(particles);
    frames(2);
    SceneManager::getInstance()->drawScene();
    ASSERT_EQ(recorder->batches.size(), 1u);
    const auto& quads = recorder->batches[0].quads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].bl.u, 0.75f);
    EXPECT_FLOAT_EQ(quads[0].br.u, 1.0f);
    EXPECT_FLOAT_EQ(quads[1].bl.u, 0.0f);
    EXPECT_FLOAT_EQ(quads[1].br.u, 0.5f);
}

} // namespace
