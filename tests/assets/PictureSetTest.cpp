// Which pictures a window loads: the 1x copies below the threshold of drawable width, the 2x
// pictures from it on, measured alike in design units either way, drawn from the set's own
// sprite sheets.
#include "engine/io/PictureSet.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/core/ResPath.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using engine::PictureSet;
using engine::Size;

namespace {

TEST(PictureSet, TakesTwoXFromAThresholdOfDrawableWidth) {
    struct Case {
        float drawable, design;
        int scale;
    };
    const Case cases[] = {
        {720, 720, 1},  {360, 720, 1},   {1007, 720, 1}, {1008, 720, 2},
        {1080, 720, 2}, {1440, 720, 2},  {2160, 720, 2}, {1080, 800, 1},
        {1200, 800, 2}, {1920, 3413, 1}, // a landscape window: the portrait design is fitted to its
                                         // height
        {0, 720, 2},    {720, 0, 2},     {-5, 720, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureSet::scaleFor(c.drawable, c.design), c.scale)
            << c.drawable << " pixels for " << c.design << " units";
    }
    EXPECT_EQ(PictureSet::searchPaths("publish", 1),
              (std::vector<std::string>{"publish/1x", "publish"}));
    EXPECT_EQ(PictureSet::searchPaths("publish", 2), std::vector<std::string>{"publish"});
}

class ShippedPictureSets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setResourceRoot(testing_support::sourceDir());
    }
    void TearDown() override {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Director::getInstance()->setFrameSize(Size(720, 1280));
    }
    // The game's start-up choice for a window of this many pixels on the 720 x 1280 design.
    static void startOn(float width, float height) {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(Size(width, height));
        director->setDesignResolutionSize(Size(720, 1280));
        ResPath::setResFindPath();
    }
};

TEST_F(ShippedPictureSets, EachWindowDrawsItsSetAtTheSameDesignSize) {
    // A picture of a sheet (the HUD's board frame, a fruit's part) and one of its own file
    // (a map tile).
    const char* names[] = {"ui/board_frame.png", "animation/1100/body.png",
                           "ui/bg_LevelSelect1.png"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        engine::PoolScope pool;
        startOn(1440, 2560);
        EXPECT_EQ(ResPath::getPictureScale(), 2);
        engine::SpriteFrame big = engine::SpriteFrameCache::getInstance()->getPicture(name);
        startOn(720, 1280);
        EXPECT_EQ(ResPath::getPictureScale(), 1);
        engine::SpriteFrame small = engine::SpriteFrameCache::getInstance()->getPicture(name);
        ASSERT_TRUE(big && small);
        EXPECT_EQ(big.texture->getContentScale(), 2);
        EXPECT_EQ(small.texture->getContentScale(), 1);
        EXPECT_EQ(big.getSize(), small.getSize());
        EXPECT_NE(big.texture.get(), small.texture.get());
        EXPECT_NE(engine::TextureCache::getInstance()
                      ->getKeyForTexture(small.texture.get())
                      .find("publish/1x/"),
                  std::string::npos);
    }
}

TEST_F(ShippedPictureSets, APictureWithoutACopyIsFoundInTheResourceFolder) {
    startOn(720, 1280);
    // The levels' tileset is measured in pixels and has no 1x copy.
    EXPECT_EQ(engine::FileUtils::getInstance()->fullPathForFilename("map/elements.png"),
              testing_support::sourceDir() + "/publish/map/elements.png");
}

} // namespace
