// Small images packed into shared page textures: places apart, pixels where the region says,
// a full page starting the next, and places given back taken again.
#include "engine/render/TexturePages.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

bool apart(const Rect& a, const Rect& b) {
    // With the one-texel margin each keeps, two places never come closer than two texels.
    return a.origin.x + a.size.width + 2 <= b.origin.x ||
           b.origin.x + b.size.width + 2 <= a.origin.x ||
           a.origin.y + a.size.height + 2 <= b.origin.y ||
           b.origin.y + b.size.height + 2 <= a.origin.y;
}

TEST(TexturePagesTest, ImagesShareAPageApartWithTheirPixelsInPlace) {
    TexturePages pages(256, 128);
    std::vector<RefPtr<TextureRegion>> regions;
    for (int i = 0; i < 12; ++i) {
        const uint32_t colour = 0x10203000u + uint32_t(i + 1) * 0x01000000u + 0xff;
        regions.push_back(pages.add(Image::filled(20 + i * 3, 10 + i % 4 * 5, colour)));
        ASSERT_NE(regions.back(), nullptr);
    }
    EXPECT_EQ(pages.getPageCount(), 1u);
    const Image* pixels = regions[0]->getTexture()->getPendingImage();
    ASSERT_NE(pixels, nullptr);
    for (size_t i = 0; i < regions.size(); ++i) {
        const Rect& at = regions[i]->getTexels();
        EXPECT_EQ(regions[i]->getTexture(), regions[0]->getTexture());
        EXPECT_EQ(at.size, Size(float(20 + i * 3), float(10 + i % 4 * 5)));
        const uint32_t colour = 0x10203000u + uint32_t(i + 1) * 0x01000000u + 0xff;
        const int x = int(at.origin.x), y = int(at.origin.y);
        const int w = int(at.size.width), h = int(at.size.height);
        EXPECT_EQ(pixels->getPixel(x, y), colour) << i;
        EXPECT_EQ(pixels->getPixel(x + w - 1, y + h - 1), colour) << i;
        // The margin repeats the edge, so filtering there reads the image's own texels.
        EXPECT_EQ(pixels->getPixel(x - 1, y - 1), colour) << i;
        EXPECT_EQ(pixels->getPixel(x + w, y + h), colour) << i;
        const Rect uv = regions[i]->getTexCoords();
        EXPECT_FLOAT_EQ(uv.origin.x * 256, at.origin.x);
        EXPECT_FLOAT_EQ(uv.size.height * 128, at.size.height);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(apart(at, regions[j]->getTexels())) << i << " and " << j;
        }
    }
}

TEST(TexturePagesTest, AFullPageStartsTheNextAndAnEmptyOneGoes) {
    TexturePages pages(256, 128);
    std::vector<RefPtr<TextureRegion>> regions;
    // 60 x 30 with margins: four a row, four rows of 32 a page.
    for (int i = 0; i < 17; ++i) {
        regions.push_back(pages.add(Image::filled(60, 30, 0xffffffff)));
    }
    EXPECT_EQ(pages.getPageCount(), 2u);
    EXPECT_EQ(regions[15]->getTexture(), regions[0]->getTexture());
    EXPECT_NE(regions[16]->getTexture(), regions[0]->getTexture());
    Texture2D* second = regions[16]->getTexture();
    regions.pop_back();
    EXPECT_EQ(pages.getPageCount(), 1u);
    // A place given back on the first page is taken again before any new page.
    regions[5] = nullptr;
    RefPtr<TextureRegion> again = pages.add(Image::filled(58, 30, 0xffffffff));
    EXPECT_EQ(again->getTexture(), regions[0]->getTexture());
    EXPECT_NE(again->getTexture(), second);
    // Larger than a page with its margin: not packed.
    EXPECT_EQ(pages.add(Image::filled(255, 10, 0xffffffff)), nullptr);
    EXPECT_NE(pages.add(Image::filled(254, 126, 0xffffffff)), nullptr);
}

TEST(TexturePagesTest, TextThatKeepsChangingKeepsToOnePage) {
    TexturePages pages(256, 256);
    std::vector<RefPtr<TextureRegion>> still;
    for (int i = 0; i < 6; ++i) {
        still.push_back(pages.add(Image::filled(70, 20 + i * 4, 0xffffffff)));
    }
    RefPtr<TextureRegion> counter;
    for (int value = 0; value < 2000; ++value) {
        counter = nullptr; // As a label gives its old text back before drawing the new.
        counter = pages.add(Image::filled(12 + value % 5 * 9, 18 + value % 3 * 4, 0xffffffff));
        ASSERT_NE(counter, nullptr);
    }
    EXPECT_EQ(pages.getPageCount(), 1u);
    EXPECT_EQ(counter->getTexture(), still[0]->getTexture());
}

TEST(TexturePagesTest, UpdatesAfterUploadWaitForTheBackEndAndChangeTheVersion) {
    auto texture = Texture2D::create(Image::filled(16, 16, 0));
    texture->markUploaded(7);
    const uint32_t before = texture->getVersion();
    EXPECT_TRUE(texture->updatePixels(4, 4, Image::filled(12, 2, 0xff0000ff)));
    EXPECT_FALSE(texture->updatePixels(5, 4, Image::filled(12, 2, 0xff0000ff)));
    EXPECT_FALSE(texture->updatePixels(-1, 0, Image::filled(2, 2, 0xff0000ff)));
    EXPECT_NE(texture->getVersion(), before);
    ASSERT_TRUE(texture->hasUpdates());
    std::vector<Texture2D::Update> updates = texture->takeUpdates();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].x, 4);
    EXPECT_EQ(updates[0].image.getWidth(), 12);
    EXPECT_FALSE(texture->hasUpdates());
    texture->forgetBackend();
}

} // namespace
