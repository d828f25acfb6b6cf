/*
 * Checks what the scene graph hands to its renderer: how quads are grouped into batches, where
 * their corners and texture coordinates fall, and in which order the clipping steps come. A
 * typical test builds nodes under the scene, draws a frame through SceneManager, and reads the
 * result from a RecordingRenderer that stands in for a graphics device. The system-font test looks
 * at the label's pixels directly instead, without drawing.
 */
#include "RecordingRenderer.h"

#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StageFixture.h"

using namespace engine;

namespace {

RefPtr<Texture2D> solid(int w, int h, uint32_t rgba) {
    return Texture2D::create(Image::filled(w, h, rgba));
}

class SceneDrawingTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The raw pointer is taken before the move, since the renderer is handed to SceneManager;
        // recorder is good only while that renderer stays alive.
        auto owned = std::make_unique<RecordingRenderer>();
        recorder = owned.get();
        SceneManager::getInstance()->setRenderer(std::move(owned));
    }
    void draw() { SceneManager::getInstance()->drawScene(); }
    RecordingRenderer* recorder = nullptr;
};

TEST_F(SceneDrawingTest, SpritesOfOnePictureBatchIntoOneDrawCall) {
    auto texture = solid(8, 8, 0xff0000ff);
    // Positions wrap after 30 sprites, so number 499 lands at (380, 320), and i % 3 spreads them
    // over three z orders; the shared texture still lets all 500 quads go out together.
    for (int i = 0; i < 500; ++i) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(float(i % 30) * 20, float(i / 30) * 20);
        scene->addChild(sprite, i % 3);
    }
    draw();
    EXPECT_EQ(recorder->getLastFrameStats().drawCalls, 1);
    EXPECT_EQ(recorder->getLastFrameStats().quads, 500);
}

TEST_F(SceneDrawingTest, ChangingPictureOrColourLayerStartsANewBatch) {
    auto red = solid(4, 4, 0xff0000ff);
    auto blue = solid(4, 4, 0x0000ffff);
    scene->addChild(Sprite::createWithTexture(red), 0);
    scene->addChild(Sprite::createWithTexture(red), 1);
    scene->addChild(LayerColor::create({0, 0, 0, 150}), 2);
    scene->addChild(Sprite::createWithTexture(blue), 3);
    draw();
    ASSERT_EQ(recorder->batches.size(), 3u);
    EXPECT_EQ(recorder->batches[0].quads.size(), 2u);
    // A colour layer has no texture, so it cannot join the red sprites before it or the blue one
    // after it. Its opacity shows up as vertex alpha.
    EXPECT_EQ(recorder->batches[1].texture, nullptr);
    EXPECT_EQ(recorder->batches[1].quads[0].tl.a, 150);
    EXPECT_EQ(recorder->batches[2].texture, blue.get());
}

TEST_F(SceneDrawingTest, LabelsShareAPageAndBatchAcrossThePicturesBetweenThem) {
    FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    auto icon = solid(8, 8, 0xff0000ff);
    for (int i = 0; i < 4; ++i) {
        // A button: its picture, and its caption over it.
        auto button = Sprite::createWithTexture(icon);
        // Each button is 8 x 10 = 80 units square and the centres are 200 apart, so drawing the
        // pictures before the captions puts no picture over another button's caption. Drawn
        // strictly in the order added, the eight nodes would need eight batches.
        button->setPosition(100, 100 + 200 * float(i));
        button->setScale(10);
        scene->addChild(button);
        auto caption = Label::create("Play " + std::to_string(i), "Verdana-Bold", 24);
        caption->setPosition(100, 100 + 200 * float(i));
        scene->addChild(caption);
    }
    draw();
    ASSERT_EQ(recorder->batches.size(), 2u);
    EXPECT_EQ(recorder->batches[0].texture, icon.get());
    EXPECT_EQ(recorder->batches[0].quads.size(), 4u);
    EXPECT_EQ(recorder->batches[1].quads.size(), 4u);
}

TEST_F(SceneDrawingTest, SpriteQuadFollowsTransformFlipAndDisplayedColour) {
    auto sprite = Sprite::createWithTexture(solid(20, 10, 0xffffffff));
    sprite->setPosition(100, 100);
    sprite->setRotation(90);
    sprite->setFlippedX(true);
    sprite->setColor({255, 0, 0});
    auto parent = Node::create();
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    parent->addChild(sprite);
    scene->addChild(parent);
    draw();
    ASSERT_EQ(recorder->batches.size(), 1u);
    const Quad& q = recorder->batches[0].quads[0];
    // Turned clockwise about its centre: the bottom-left corner is now at the top-left.
    EXPECT_NEAR(q.bl.x, 95.0f, 1e-3f);
    // Half the size is (10, 5), so this corner starts at (-10, -5) from the centre. A clockwise
    // quarter turn makes (x, y) into (y, -x), here (-5, 10), which is (95, 110) around (100, 100).
    EXPECT_NEAR(q.bl.y, 110.0f, 1e-3f);
    EXPECT_NEAR(q.tr.x, 105.0f, 1e-3f);
    EXPECT_NEAR(q.tr.y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(q.bl.u, 1.0f); // Flipped: the left edge shows the picture's right.
    EXPECT_FLOAT_EQ(q.bl.v, 1.0f);
    EXPECT_EQ(q.bl.r, 255);
    EXPECT_EQ(q.bl.g, 0);
    // The sprite's own opacity is untouched; the parent's 128 reaches it because cascading is
    // turned on.
    EXPECT_EQ(q.bl.a, 128);
}

TEST_F(SceneDrawingTest, DensePicturesDrawAtTheirDesignSizeWithAllTheirPixels) {
    Image pixels = Image::filled(40, 20, 0xffffffff);
    // Scale 2 means two pixels to a design unit, so 40 x 20 pixels measure 20 x 10 in the scene
    // while the texture coordinates still span the whole picture.
    pixels.setScale(2);
    auto sprite = Sprite::createWithTexture(Texture2D::create(std::move(pixels)));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setAnchorPoint(Vec2(0, 0));
    scene->addChild(sprite);
    Image strip(240, 40); // Twelve 2x glyphs of 10 x 20 units.
    strip.setScale(2);
    auto label = makeAutoreleased<LabelAtlas>(
        SpriteFrame::wholeOf(Texture2D::create(std::move(strip)).get()), 10, 20, '0');
    label->setString("9;");
    scene->addChild(label, 1);
    draw();
    ASSERT_EQ(recorder->batches.size(), 2u);
    const Quad& q = recorder->batches[0].quads[0];
    EXPECT_NEAR(q.tr.x - q.bl.x, 20.0f, 1e-3f);
    EXPECT_NEAR(q.tr.y - q.bl.y, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(q.tr.u, 1.0f);
    const auto& glyphs = recorder->batches[1].quads;
    ASSERT_EQ(glyphs.size(), 2u);
    // The strip is 120 units wide, and counting from '0' puts '9' at index 9 and ';' at 11, so the
    // first glyph starts at 90 / 120 and the second ends at the right edge.
    EXPECT_NEAR(glyphs[0].bl.u, 90.0f / 120, 1e-5f);
    EXPECT_NEAR(glyphs[1].tr.u, 1.0f, 1e-5f);
    EXPECT_NEAR(glyphs[1].tr.x - glyphs[1].bl.x, 10.0f, 1e-4f);
}

TEST_F(SceneDrawingTest, ClippingDrawsTheStencilThenTheContentInsideItsLayer) {
    auto mask = Sprite::createWithTexture(solid(10, 10, 0xffffffff));
    auto clip = ClippingNode::create(mask);
    clip->setAlphaThreshold(0.05f);
    clip->addChild(Sprite::createWithTexture(solid(4, 4, 0x00ff00ff)));
    auto shade = ClippingNode::create(LayerColor::create({0, 0, 0, 255}, 50, 50));
    shade->setInverted(true);
    shade->addChild(LayerColor::create({0, 0, 0, 150}));
    clip->addChild(shade);
    scene->addChild(clip);
    scene->addChild(Sprite::createWithTexture(solid(4, 4, 0xff0000ff)));
    draw();
    // Layer 0 opens, its mask is drawn as stencil, then the green sprite as content. The inverted
    // layer 1 nests inside with its own stencil and content, both close, and the red sprite
    // follows unclipped.
    EXPECT_EQ(recorder->steps, "[0S|B[1iS|B]]B");
    EXPECT_TRUE(recorder->batches[0].stencil);
    EXPECT_FLOAT_EQ(recorder->batches[0].alphaThreshold, 0.05f);
    EXPECT_FALSE(recorder->batches.back().stencil);
}

TEST_F(SceneDrawingTest, ClippingWithoutStencilDrawsItsChildrenPlainly) {
    auto clip = ClippingNode::create();
    clip->addChild(Sprite::createWithTexture(solid(4, 4, 0x00ff00ff)));
    scene->addChild(clip);
    draw();
    EXPECT_EQ(recorder->steps, "B");
}

TEST_F(SceneDrawingTest, DigitLabelPicksGlyphsFromItsStartCharacter) {
    testing_support::TempDir dir;
    // Twelve glyphs of 10 x 20: '0'..'9', ':' and ';' (the "done" mark).
    Image strip(120, 20);
    ASSERT_TRUE(strip.savePNG(dir.file("digits.png")));
    auto label = LabelAtlas::create("07:;", dir.file("digits.png"), 10, 20, '0');
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
    scene->addChild(label);
    draw();
    ASSERT_EQ(recorder->batches.size(), 1u);
    const auto& quads = recorder->batches[0].quads;
    ASSERT_EQ(quads.size(), 4u);
    // Each is the glyph's index times 10 over 120: '0' is 0, '7' is 7, ':' is 10 and ';' is 11.
    const float expectedU[] = {0.0f, 70.0f / 120, 100.0f / 120, 110.0f / 120};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(quads[i].bl.u, expectedU[i], 1e-5f);
        EXPECT_NEAR(quads[i].bl.x, float(i) * 10, 1e-4f);
    }
    testing_support::LogCapture logs;
    label->setString("5x");
    EXPECT_TRUE(logs.contains("scene", "no glyph for 'x'"));
    // This frame clears the recorder's batches, so the quads reference above must not be read from
    // here on. The 'x' yields no quad, leaving just the '5'.
    draw();
    EXPECT_EQ(recorder->batches[0].quads.size(), 1u);
}

TEST_F(SceneDrawingTest, ProgressBarShowsItsPercentOfThePicture) {
    testing_support::TempDir dir;
    ASSERT_TRUE(Image(200, 10).savePNG(dir.file("bar.png")));
    auto bar = ProgressBar::create(dir.file("bar.png"), 150.0f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
    bar->setPercent(25.0f);
    bar->setAnchorPoint(Vec2(0, 0));
    scene->addChild(bar);
    draw();
    const Quad& q = recorder->batches[0].quads[0];
    // 25 percent of 200 is 50 units, and the right texture edge moves in step, so the picture is
    // cut off rather than squeezed.
    EXPECT_FLOAT_EQ(q.br.x - q.bl.x, 50.0f);
    EXPECT_FLOAT_EQ(q.br.u, 0.25f);
}

TEST_F(SceneDrawingTest, SystemFontLabelRendersWithTheBundledFont) {
    FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    testing_support::LogCapture logs;
    auto label = Label::create("Hi", "Verdana-Bold", 30, Size(300, 80), TextHAlignment::LEFT,
                               TextVAlignment::CENTER);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(300, 80));
    // Has to be checked before the unknown font is asked for below, because the same capture
    // collects that line too.
    EXPECT_FALSE(logs.contains("text", "unknown"));
    const Image* pixels = label->getTexture()->getPendingImage();
    ASSERT_NE(pixels, nullptr);
    const Rect at = label->getTextureRect();
    EXPECT_EQ(at.size, Size(300, 80));
    // The label may sit anywhere in its texture, so positions are counted from its rectangle's
    // origin.
    const int ox = int(at.origin.x), oy = int(at.origin.y);
    // Left-aligned and vertically centred: ink near the left edge, none at the right, none
    // in the top and bottom rows.
    auto inkIn = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if ((pixels->getPixel(ox + x, oy + y) & 0xff) > 128) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inkIn(0, 40, 20, 60));
    EXPECT_FALSE(inkIn(150, 300, 0, 80));
    EXPECT_FALSE(inkIn(0, 300, 0, 10));
    EXPECT_FALSE(inkIn(0, 300, 70, 80));
    auto unknown = Label::create("x", "NoSuchFont", 20);
    EXPECT_TRUE(logs.contains("text", "unknown"));
    EXPECT_NE(unknown->getTexture(), nullptr);
}

} // namespace
