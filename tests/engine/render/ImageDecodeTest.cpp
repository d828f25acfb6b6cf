/*
 * Checks which picture bytes Image::decode accepts, what pixels come out, and how an Image behaves
 * when its size cannot be had. Small builders make the input as byte strings: SVG text around
 * chosen root attributes, a PNG that is little more than a header, and a real PNG saved and read
 * back. A refusal is an empty result together with a log line naming the picture. Accepted
 * pictures are judged by single pixels, written as 0xRRGGBBAA.
 */
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "support/Sanitizers.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

using engine::Image;

namespace {

// The drawing is a fixed 8 x 4 green rectangle, so the root attributes alone decide the picture's
// size, or whether it has one.
std::string svg(const std::string& rootAttributes) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes +
           "><rect width=\"8\" height=\"4\" fill=\"#00ff00\"/></svg>";
}

// A PNG whose header claims the given size; the pixel data behind it does not matter, since
// the size must be refused before any decoder reads it.
std::string pngHeader(uint32_t width, uint32_t height) {
    // The length is given because the literal holds zero bytes; without it the string would end at
    // the first one, right after the eight-byte signature.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        // PNG stores numbers with the high byte first: 5000 is 0x1388 and goes out as 00 00 13 88.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<char>((value >> shift) & 0xff));
        }
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(64, '\0');
}

// A failed save is reported but does not stop the test; a failed read gives an empty string, which
// the callers then hand to decode.
std::string realPng(int width, int height) {
    testing_support::TempDir dir;
    Image image = Image::filled(width, height, 0x336699ffu);
    EXPECT_TRUE(image.savePNG(dir.file("p.png")));
    return engine::FileUtils::readFile(dir.file("p.png")).value_or("");
}

// The name does two jobs: its extension is weighed against the bytes, and the log line for the
// refusal must contain it.
struct Refusal {
    const char* what;
    std::string bytes;
    const char* name;
};

TEST(ImageDecodeTest, RefusesOtherKindsOversizedAndSizelessPicturesBeforeDecoding) {
    const Refusal cases[] = {
        {"an SVG of 40000 x 40000", svg("width=\"40000\" height=\"40000\""), "huge.svg"},
        {"an SVG over the limit by its view box", svg("viewBox=\"0 0 5000 10\""), "box.svg"},
        {"an SVG over the limit in inches", svg("width=\"50in\" height=\"1in\""), "inch.svg"},
        {"an SVG without a size", svg(""), "nosize.svg"},
        {"an SVG sized in percent", svg("width=\"100%\" height=\"100%\""), "pct.svg"},
        {"a PNG header of 5000 x 5000", pngHeader(5000, 5000), "big.png"},
        {"a PNG header of 60000 x 60000", pngHeader(60000, 60000), "huge.png"},
        {"a PNG of zero width", pngHeader(0, 16), "flat.png"},
        {"an XCF file", std::string("gimp xcf file\0v011", 18) + std::string(64, '\0'), "a.xcf"},
        {"a BMP header of 30000 x 30000",
         std::string("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x30\x75\0\0\x30\x75\0\0\x01\0\x20\0",
                     30) +
             std::string(32, '\0'),
         "a.bmp"},
        {"PNG bytes under an SVG name", realPng(2, 2), "fake.svg"},
        {"SVG text under a PNG name", svg("width=\"8\" height=\"4\""), "fake.png"},
    };
    for (const Refusal& refusal : cases) {
        // A fresh capture for each case keeps one picture's log line from standing in for
        // another's.
        testing_support::LogCapture logs;
        EXPECT_FALSE(Image::decode(refusal.bytes, refusal.name).has_value()) << refusal.what;
        EXPECT_TRUE(logs.contains("render", refusal.name)) << refusal.what;
    }
}

TEST(ImageDecodeTest, DecodesPngAndSvgUpToTheLimit) {
    std::optional<Image> png = Image::decode(realPng(3, 2), "ok.png");
    ASSERT_TRUE(png.has_value());
    // The far corner of a 3 x 2 picture, which holds this colour only if both dimensions came
    // through.
    EXPECT_EQ(png->getPixel(2, 1), 0x336699ffu);
    std::optional<Image> sized = Image::decode(svg("width=\"8px\" height=\"4\""), "ok.svg");
    ASSERT_TRUE(sized.has_value());
    EXPECT_EQ(sized->getWidth(), 8);
    EXPECT_EQ(sized->getPixel(4, 2), 0x00ff00ffu);
    std::optional<Image> boxed = Image::decode(svg("viewBox=\"0 0 8 4\""), "viewbox.svg");
    ASSERT_TRUE(boxed.has_value());
    EXPECT_EQ(boxed->getHeight(), 4);
    // A name without a known extension is decoded by its signature.
    EXPECT_TRUE(Image::decode(realPng(1, 1), "embedded").has_value());
}

// Every pixel layout a PNG may hold comes out as the same 8-bit RGBA, opaque where the file
// has no alpha, clear where a palette entry is.
TEST(ImageDecodeTest, EveryPngLayoutDecodesToRgba) {
    struct Layout {
        const char* what;
        Uint32 format;
        uint32_t expected;
    };
    const Layout layouts[] = {
        {"RGBA", SDL_PIXELFORMAT_RGBA32, 0x33669980u},
        {"RGB", SDL_PIXELFORMAT_RGB24, 0x336699ffu},
        {"palette", SDL_PIXELFORMAT_INDEX8, 0x336699ffu},
        {"palette with a clear entry", SDL_PIXELFORMAT_INDEX8, 0x00000000u},
    };
    testing_support::TempDir dir;
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, layout.format);
        ASSERT_NE(surface, nullptr);
        // The two palette cases share a format, so the expected value picks the entry: zero
        // selects index 1, whose alpha is 0.
        const bool clear = layout.expected == 0;
        if (surface->format->palette) {
            SDL_Color colours[2] = {{0x33, 0x66, 0x99, 0xff}, {0, 0, 0, 0}};
            SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
            SDL_FillRect(surface, nullptr, clear ? 1 : 0);
        } else {
            // Alpha 0x80 is passed for both direct formats; RGB24 has nowhere to keep it, which is
            // why that case expects ff.
            SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0x33, 0x66, 0x99, 0x80));
        }
        const std::string path = dir.file("layout.png");
        ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        std::optional<Image> image =
            Image::decode(engine::FileUtils::readFile(path).value_or(""), "layout.png");
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->getPixel(2, 1), layout.expected);
        EXPECT_EQ(image->getPixel(0, 0), layout.expected);
    }
}

// A size no memory can hold leaves an empty picture and a log line, not an exception.
TEST(ImageDecodeTest, APictureSizeThatCannotBeHadIsLeftEmpty) {
    struct Size {
        int width, height;
    };
    // INT_MAX squared is more than any vector may hold; the sanitizer's allocator aborts on
    // sizes under that which no memory holds, so those run in the plain build only.
    std::vector<Size> sizes = {{INT_MAX, INT_MAX}, {-5, 10}, {10, 0}};
#if !ORCHARD_TEST_UNDER_ASAN
    // About 2^59 pixels, or 2^61 bytes at four each: a length a vector may accept, so it is the
    // allocation itself that fails.
    sizes.push_back({INT_MAX, 1 << 28});
#endif
    for (const Size& size : sizes) {
        testing_support::LogCapture logs;
        Image image(size.width, size.height);
        EXPECT_TRUE(image.empty()) << size.width << " x " << size.height;
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_TRUE(image.getData().empty());
        // An empty picture must ignore this write and read back zero, or the call would touch
        // memory the picture does not hold.
        image.setPixel(3, 3, 0xffffffffu);
        EXPECT_EQ(image.getPixel(3, 3), 0u);
        if (size.width > 0 && size.height > 0) {
            EXPECT_TRUE(logs.contains("render", "picture")) << size.width << " x " << size.height;
        }
    }
}

} // namespace
