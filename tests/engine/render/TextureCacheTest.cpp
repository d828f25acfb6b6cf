/*
 * Checks how TextureCache finds, shares and loads pictures, at once or on a worker thread, and
 * what callers get when a picture is missing, damaged or changed. The fixture saves a 3 x 2 PNG
 * into a temporary directory and makes that the search path; other inputs are registered as memory
 * files. Async results are delivered as frames run, so those tests run frames until the callbacks
 * have come. The program's global operator new is replaced as well, which lets one test make an
 * allocation fail on the worker.
 */
#include "engine/render/TextureCache.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

// Allocation failures on demand, for this program: armed, the next allocation made on a
// thread other than the one that armed it throws std::bad_alloc, as under a memory limit.
namespace {
std::atomic<int> gFailuresOffThread{0};
// Has to be set before the counter goes up: while it still holds the default id, the arming
// thread's own allocations would count as another thread's and could throw.
std::atomic<std::thread::id> gArmedBy{};
} // namespace

void* operator new(std::size_t size) {
    // The plain load comes first, so an unarmed allocation does no more than that. Two threads may
    // both pass it, but fetch_sub settles which one fails: with the counter at 1, the first gets 1
    // and throws, the second gets 0 and goes on, leaving -1, which still reads as unarmed.
    if (gFailuresOffThread.load() > 0 && std::this_thread::get_id() != gArmedBy.load() &&
        gFailuresOffThread.fetch_sub(1) > 0) {
        throw std::bad_alloc();
    }
    // malloc may return null for size 0, while new must give a real pointer, so at least one byte
    // is asked for.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}
// The nothrow form too, so that every block the deletes below free came from malloc (the
// sanitizer's own nothrow form would otherwise pair its allocation with our free).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// A PNG's bytes with a density chunk (pHYs) added after its header chunk.
std::string withDensity(std::string png, uint32_t perMetreX, uint32_t perMetreY, uint8_t unit) {
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // The checksum covers the chunk type and the nine data bytes (4 + 4 + 1) but not the length in
    // front, so the length is added only at the insert.
    std::string body = "pHYs" + be32(perMetreX) + be32(perMetreY) + std::string(1, char(unit));
    uint32_t crc = 0xffffffffu;
    for (unsigned char c : body) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) {
            // 0u - 1u is all ones and 0u - 0u is zero, so the polynomial is mixed in only when the
            // bit shifted out was set.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    png.insert(8 + 25, be32(9) + body + be32(~crc)); // Signature, then IHDR (13 + 12 bytes).
    return png;
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Image image(3, 2);
        image.setPixel(0, 0, 0x11223344);
        ASSERT_TRUE(image.savePNG(dir.file("pic.png")));
        FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
    // Frames until the worker's result has come back, with a bound so a fault cannot hang.
    static void waitFor(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one already met runs none. When the 2000
        // rounds run out this returns without a word, and callers have to check their result
        // themselves.
        for (int i = 0; i < 2000 && !done(); ++i) {
            testing_support::runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    TextureCache* cache() { return TextureCache::getInstance(); }
    testing_support::TempDir dir;
};

TEST_F(TextureCacheTest, LoadsOncePerPictureAndKeepsThePixels) {
    auto first = cache()->addImage("pic.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 3);
    EXPECT_EQ(first->getPixelsHigh(), 2);
    EXPECT_EQ(first->getPendingImage()->getPixel(0, 0), 0x11223344u);
    EXPECT_EQ(cache()->addImage("pic.png"), first);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, APngIsReadWhenItsPixelsAreFirstAskedFor) {
    auto texture = cache()->addImage("pic.png");
    ASSERT_NE(texture, nullptr);
    // Asking for the pending image is what brings the pixels in, so this check has to come before
    // that call.
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->getContentSize(), Size(3, 2));
    const Image* pixels = texture->getPendingImage();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(texture->holdsPixels());
    EXPECT_EQ(pixels->getPixel(0, 0), 0x11223344u);
    EXPECT_EQ(texture->getPendingImage(), pixels);
}

// A file that changes between the picture's making and its drawing: nothing is drawn, with
// one log line, however often the renderer asks.
TEST_F(TextureCacheTest, PixelsThatCannotBeReadLaterGiveNothingAndOneLogLine) {
    const std::string good = FileUtils::readFile(dir.file("pic.png")).value();
    Image wider(5, 2);
    ASSERT_TRUE(wider.savePNG(dir.file("wide.png")));
    struct Case {
        const char* name;
        std::string later;
        const char* logged;
    };
    const Case cases[] = {
        {"cut.png", good.substr(0, 40), "cut.png"},
        {"other.png", FileUtils::readFile(dir.file("wide.png")).value(), "reads as 5 x 2"},
        {"emptied.png", "", "emptied.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileUtils::getInstance()->addMemoryFile(c.name, good);
        auto texture = cache()->addImage(c.name);
        ASSERT_NE(texture, nullptr);
        // The swap comes after addImage, so the texture already has its size from the good bytes,
        // and before the first request for pixels, which meets the new ones.
        FileUtils::getInstance()->addMemoryFile(c.name, c.later);
        testing_support::LogCapture logs;
        EXPECT_EQ(texture->getPendingImage(), nullptr);
        EXPECT_EQ(texture->getPendingImage(), nullptr);
        const auto& lines = logs.lines();
        EXPECT_EQ(std::count_if(
                      lines.begin(), lines.end(),
                      [&](const auto& l) { return l.message.find(c.logged) != std::string::npos; }),
                  1)
            << logs.joined();
        EXPECT_EQ(texture->getPixelsWide(), 3);
    }
}

TEST_F(TextureCacheTest, MissingOrDamagedPicturesGiveNullAndALogLine) {
    testing_support::LogCapture logs;
    EXPECT_EQ(cache()->addImage("none.png"), nullptr);
    EXPECT_TRUE(logs.contains("texture", "none.png"));
    FileUtils::getInstance()->addMemoryFile("broken.png", "\x89PNG not really");
    EXPECT_EQ(cache()->addImage("broken.png"), nullptr);
    EXPECT_TRUE(logs.contains("render", "broken.png"));
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, APictureMarkedAsDenseIsMeasuredInDesignUnits) {
    std::string png = FileUtils::readFile(dir.file("pic.png")).value();
    struct Case {
        const char* what;
        uint32_t x, y;
        uint8_t unit;
        int scale;
    };
    // The densities are in pixels per metre: 144 / 0.0254 is 5669, twice 72 dpi, so scale 2. 4252
    // is 108 dpi, or 1.5 times, and 600 dpi is over 8 times; both stay at 1. Unit 0 gives only a
    // ratio, not a density.
    const Case cases[] = {
        {"144 dpi", 5669, 5669, 1, 2},       {"216 dpi", 8504, 8504, 1, 3},
        {"72 dpi", 2835, 2835, 1, 1},        {"96 dpi", 3780, 3780, 1, 1},
        {"aspect only", 5669, 5669, 0, 1},   {"not square", 5669, 2835, 1, 1},
        {"between steps", 4252, 4252, 1, 1}, {"600 dpi", 23622, 23622, 1, 1},
    };
    EXPECT_EQ(Image::densityScaleOfPNG(png), 1);
    EXPECT_EQ(Image::densityScaleOfPNG("GIF89a"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own name, or the cache would answer with the texture of an earlier
        // case.
        std::string name = std::string(c.what) + ".png";
        FileUtils::getInstance()->addMemoryFile(name, withDensity(png, c.x, c.y, c.unit));
        auto texture = cache()->addImage(name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), 3);
        EXPECT_EQ(texture->getContentScale(), c.scale);
        EXPECT_EQ(texture->getContentSize(), Size(3.0f / c.scale, 2.0f / c.scale));
    }
}

TEST_F(TextureCacheTest, DecodesSvgPictures) {
    FileUtils::getInstance()->addMemoryFile(
        "box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
                   R"(<rect width="8" height="4" fill="#00ff00"/></svg>)");
    auto texture = cache()->addImage("box.svg");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 8);
    EXPECT_EQ(texture->getPendingImage()->getPixel(4, 2), 0x00ff00ffu);
}

TEST_F(TextureCacheTest, AsyncCompletesOnALaterFrameOnceForEveryRequest) {
    std::vector<Texture2D*> got;
    bool missingDone = false;
    // A marker that is never dereferenced: starting from something other than null shows that the
    // callback really passed null.
    Texture2D* missing = reinterpret_cast<Texture2D*>(1);
    cache()->addImageAsync("pic.png", [&](Texture2D* t) { got.push_back(t); });
    cache()->addImageAsync("pic.png", [&](Texture2D* t) { got.push_back(t); });
    cache()->addImageAsync("gone.png", [&](Texture2D* t) {
        missing = t;
        missingDone = true;
    });
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(missingDone);
    waitFor([&] { return got.size() == 2 && missingDone; });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(cache()->getTextureForKey("pic.png").get(), got[0]);
    // Cached already: still answered on a later frame, never inside the call.
    bool again = false;
    cache()->addImageAsync("pic.png", [&](Texture2D*) { again = true; });
    EXPECT_FALSE(again);
    testing_support::runFrames(1);
    EXPECT_TRUE(again);
}

TEST_F(TextureCacheTest, MemoryRunningOutOnTheDecodeThreadLeavesThePictureMissing) {
    testing_support::LogCapture log;
    std::vector<Texture2D*> got;
    gArmedBy = std::this_thread::get_id();
    gFailuresOffThread = 1;
    cache()->addImageAsync("pic.png", [&](Texture2D* t) { got.push_back(t); });
    waitFor([&] { return !got.empty(); });
    // Disarmed before the second request, so that it cannot meet a failure left over from the
    // first.
    gFailuresOffThread = 0;
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], nullptr);
    EXPECT_TRUE(log.contains("texture", "no memory to decode picture")) << log.joined();
    // The worker lives on: the same picture loads once memory is there again.
    cache()->addImageAsync("pic.png", [&](Texture2D* t) { got.push_back(t); });
    waitFor([&] { return got.size() == 2; });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[1], nullptr);
}

TEST_F(TextureCacheTest, GoingAwayWithLoadsInFlightJoinsAndCallsNothing) {
    bool called = false;
    for (int i = 0; i < 20; ++i) {
        cache()->addImageAsync("pic.png", [&](Texture2D*) { called = true; });
    }
    // Some of the twenty requests may still be with the worker here. Their callbacks refer to a
    // local of this test, so none may run later; the three frames give a stray one its chance to
    // show up.
    TextureCache::destroyInstance();
    testing_support::runFrames(3);
    EXPECT_FALSE(called);
}

} // namespace
