/*
 * Turns PNG or SVG bytes into 8-bit RGBA pixels, and holds, edits and saves those pixels. In
 * decode(), data passes from the signature and declared-size checks to an SDL_image loader, then
 * to a copy into an Image, and last to the density read from the original bytes. The size checks
 * must come before the loader, because they read the header text or bytes without allocating
 * pixels. readPNGHeader() shares the same helpers but stops before decoding. Failures come back as
 * nullopt, false or an empty image, with the reason logged on most paths.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {

namespace {
constexpr const char* kTag = "render";

// Reads four bytes, highest first, so 00 00 01 00 gives 256. There is no bounds check: callers
// must know that at + 3 is inside the string. The cast to unsigned char keeps bytes of 0x80 and
// above from being sign-extended.
uint32_t bigEndian32(const std::string& bytes, size_t at) {
    auto byte = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

// Copies a decoded surface into a tightly packed Image. The surface stays the caller's to free, on
// success and on failure alike.
std::optional<Image> fromSurface(SDL_Surface* loaded) {
    if (loaded->w <= 0 || loaded->h <= 0) {
        return std::nullopt;
    }
    // Straight into the image's pixels when no palette or colour key needs the surface
    // blitter: a converted surface beside them would hold the picture a third time.
    if (!SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && !SDL_HasColorKey(loaded)) {
        Image image(loaded->w, loaded->h);
        // The image is empty here when its allocation failed, so this test must come before its
        // data pointer is used.
        if (image.empty() ||
            SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels,
                              loaded->pitch, SDL_PIXELFORMAT_RGBA32, image.getData().data(),
                              loaded->w * 4) != 0) {
            return std::nullopt;
        }
        return image;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    if (image.empty()) {
        SDL_FreeSurface(rgba);
        return std::nullopt;
    }
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Rows are copied one by one because a surface's pitch may be larger than width * 4, while
    // Image rows have no padding.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.getData().data() + static_cast<size_t>(row) * rgba->w * 4,
                    src + static_cast<size_t>(row) * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

// kNone has two meanings in acceptable(): an extension that decides nothing, which is allowed, or
// bytes of no known kind, which are refused.
enum class Kind { kNone, kPng, kSvg };

// Compares from the end and lowers the case of the text alone, so "A.PNG" matches ".png" but the
// tail must be passed in lower case.
bool endsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() &&
           std::equal(tail.rbegin(), tail.rend(), text.rbegin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

Kind kindOfName(const std::string& name) {
    if (endsWith(name, ".png")) {
        return Kind::kPng;
    }
    if (endsWith(name, ".svg")) {
        return Kind::kSvg;
    }
    return Kind::kNone;
}

bool looksLikePng(const std::string& bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The 24 bytes cover the signature (8), the first chunk's length and type (8), and its width
    // and height (8). Callers rely on this to read offsets 16 and 20 without another check.
    return bytes.size() >= 24 && std::string_view(bytes).substr(0, 8) == kSignature;
}

// An SVG is XML text whose first element is <svg>; comments, a declaration and a doctype may
// come before it.
size_t svgRootTag(const std::string& bytes) {
    size_t at = bytes.find("<svg");
    if (at == std::string::npos || at > 4096) {
        return std::string::npos;
    }
    // A zero byte before the tag means binary data or UTF-16 text, not the plain text the tag
    // search expects.
    for (size_t i = 0; i < at; ++i) {
        if (bytes[i] == '\0') {
            return std::string::npos;
        }
    }
    return at;
}

// The number of an SVG length attribute in pixels, 0 when it is absent, or -1 when it is in a
// unit whose size the rasteriser does not fix (a percentage, em).
double svgLength(const std::string& tag, const char* attribute) {
    // The leading space or newline stops "width=" from matching inside "stroke-width=". Tabs and
    // carriage returns have already been turned into spaces by svgDeclaredSize().
    std::string key = std::string(" ") + attribute + "=";
    size_t at = tag.find(key);
    if (at == std::string::npos) {
        key = std::string("\n") + attribute + "=";
        at = tag.find(key);
    }
    if (at == std::string::npos || at + key.size() >= tag.size()) {
        return 0;
    }
    // The extra 1 steps over the opening quote.
    const char* text = tag.c_str() + at + key.size() + 1;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // Written as !(value >= 0) so that NaN is refused along with negative numbers.
    if (end == text || !(value >= 0)) {
        return -1;
    }
    // Factors are for 96 pixels per inch: "72pt" becomes 72 * 4 / 3 = 96 pixels.
    static constexpr std::pair<std::string_view, double> kUnits[] = {
        {"px", 1}, {"pt", 4.0 / 3}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    if (*end == '"' || *end == '\'') {
        return value;
    }
    // Two characters must remain before the two-character unit view is made, or it would reach
    // past the end of the text.
    if (end[0] == '\0' || end[1] == '\0') {
        return -1;
    }
    std::string_view unit(end, 2);
    for (const auto& [name, factor] : kUnits) {
        if (unit == name) {
            return value * factor;
        }
    }
    return -1;
}

// The size an SVG declares (width and height, else its view box), or false when it declares
// none that can be checked.
bool svgDeclaredSize(const std::string& bytes, size_t rootAt, double& width, double& height) {
    size_t close = bytes.find('>', rootAt);
    if (close == std::string::npos) {
        return false;
    }
    std::string tag = bytes.substr(rootAt, close - rootAt);
    for (char& c : tag) {
        if (c == '\t' || c == '\r') {
            c = ' ';
        }
    }
    width = svgLength(tag, "width");
    height = svgLength(tag, "height");
    // An unusable unit refuses the picture even if it has a view box; an absent or zero side goes
    // on to the view box below.
    if (width < 0 || height < 0) {
        return false;
    }
    if (width > 0 && height > 0) {
        return true;
    }
    // The 9 added below is the 8 characters of the key plus its opening quote.
    size_t box = tag.find("viewBox=");
    if (box == std::string::npos || box + 9 >= tag.size()) {
        return false;
    }
    double x = 0, y = 0, w = 0, h = 0;
    // The starred separators are skipped and not counted, so a full match returns 4. Both "0 0 24
    // 48" and "0,0,24,48" are read.
    if (std::sscanf(tag.c_str() + box + 9, "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &x, &y, &w, &h) != 4) {
        return false;
    }
    // The view box fills in just the side that is missing: width="100" with a box of 0 0 24 48
    // gives 100 x 48.
    width = width > 0 ? width : w;
    height = height > 0 ? height : h;
    return width > 0 && height > 0;
}

// Takes doubles so that a PNG's full 32-bit sizes and an SVG's fractions or infinities compare
// without wrapping. NaN fails every comparison and is refused.
bool fitsLimit(double width, double height) {
    return width >= 1 && height >= 1 && width <= Image::kMaxSide && height <= Image::kMaxSide;
}

// Checks the kind and the declared size before any decoder runs, so a small file cannot make
// the decoder allocate gigabytes, and no decoder but PNG's and SVG's is ever reached.
bool acceptable(const std::string& bytes, const std::string& name) {
    Kind byName = kindOfName(name);
    size_t svgAt = svgRootTag(bytes);
    Kind bySignature = looksLikePng(bytes)          ? Kind::kPng
                       : svgAt != std::string::npos ? Kind::kSvg
                                                    : Kind::kNone;
    // A name with another extension leaves the choice to the bytes, but ".svg" on PNG bytes is
    // refused.
    if (bySignature == Kind::kNone || (byName != Kind::kNone && byName != bySignature)) {
        ORCHARD_LOGW(kTag, "picture '%s' is not a PNG or SVG file of its name's kind",
                     name.c_str());
        return false;
    }
    double width = 0, height = 0;
    if (bySignature == Kind::kPng) {
        width = bigEndian32(bytes, 16);
        height = bigEndian32(bytes, 20);
    } else if (!svgDeclaredSize(bytes, svgAt, width, height)) {
        ORCHARD_LOGW(kTag, "picture '%s' declares no size in pixels", name.c_str());
        return false;
    }
    if (!fitsLimit(width, height)) {
        ORCHARD_LOGW(kTag, "picture '%s' is %.0f x %.0f, over the limit of %d", name.c_str(), width,
                     height, Image::kMaxSide);
        return false;
    }
    return true;
}
} // namespace

// Sizes come from decoders, fonts and layouts: a size that cannot be had leaves an empty
// image with a log line rather than an exception through the frame loop.
Image::Image(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    // Widened before multiplying, since the product of two large ints could overflow an int.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    try {
        _data.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        ORCHARD_LOGE(kTag, "no memory for a %d x %d picture; it is left empty", width, height);
        return;
    } catch (const std::length_error&) {
        ORCHARD_LOGE(kTag, "a %d x %d picture is too large; it is left empty", width, height);
        return;
    }
    // Set only once the pixels exist, so a failed allocation stays 0 x 0, empty() is true, and
    // getPixel() and setPixel() touch no memory.
    _width = width;
    _height = height;
}

Image Image::filled(int width, int height, uint32_t rgba) {
    // If the allocation fails the loops still run, but setPixel() ignores each write because the
    // image has no size.
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, rgba);
        }
    }
    return image;
}

std::optional<Image> Image::decode(const std::string& bytes, const std::string& name) {
    if (bytes.empty()) {
        ORCHARD_LOGW(kTag, "picture '%s' is empty", name.c_str());
        return std::nullopt;
    }
    if (!acceptable(bytes, name)) {
        return std::nullopt;
    }
    // The stream reads from the caller's string without copying it, so the string must outlive the
    // load.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool png = looksLikePng(bytes);
    // acceptable() has passed, so bytes that are not PNG are SVG here. Calling the two loaders by
    // name keeps SDL_image from trying its other formats. They leave the stream open, hence the
    // close below.
    SDL_Surface* loaded = !rw ? nullptr : png ? IMG_LoadPNG_RW(rw) : IMG_LoadSVG_RW(rw);
    if (rw) {
        SDL_RWclose(rw);
    }
    if (!loaded) {
        ORCHARD_LOGW(kTag, "picture '%s' cannot be decoded: %s", name.c_str(), IMG_GetError());
        return std::nullopt;
    }
    std::optional<Image> image = fromSurface(loaded);
    SDL_FreeSurface(loaded);
    if (!image || image->empty()) {
        ORCHARD_LOGW(kTag, "picture '%s' has no pixels", name.c_str());
        return std::nullopt;
    }
    // Read from the file's bytes because the decoded pixels no longer carry the density. An SVG
    // gets 1.
    image->setScale(densityScaleOfPNG(bytes));
    return image;
}

std::optional<Image::Header> Image::readPNGHeader(const std::string& bytes,
                                                  const std::string& name) {
    const Kind byName = kindOfName(name);
    // Mirrors the kind test in acceptable(); the two must change together, or a header could be
    // reported for bytes that decode() refuses.
    if (!looksLikePng(bytes) || (byName != Kind::kNone && byName != Kind::kPng)) {
        return std::nullopt;
    }
    const uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
    if (!fitsLimit(width, height)) {
        return std::nullopt;
    }
    return Header{int(width), int(height), densityScaleOfPNG(bytes)};
}

int Image::densityScaleOfPNG(const std::string& bytes) {
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    // The chunk stores pixels per metre, and an inch is 0.0254 m, so 72 dpi is about 2834.6.
    constexpr double kPixelsPerMetreAt72Dpi = 72.0 / 0.0254;
    if (bytes.compare(0, kSignature.size(), kSignature) != 0) {
        return 1;
    }
    // Chunks are length, type, data, checksum; the density comes before the pixel data.
    for (size_t at = kSignature.size(); at + 12 <= bytes.size();) {
        uint32_t length = bigEndian32(bytes, at);
        std::string type = bytes.substr(at + 4, 4);
        // The loop condition guarantees at + 12 <= size, so the subtraction cannot wrap. A chunk
        // that claims more data than is left ends the walk.
        if (type == "IDAT" || length > bytes.size() - at - 12) {
            break;
        }
        // The data starts at at + 8: horizontal density, vertical density, then a unit byte at at
        // + 16, where 1 means metres.
        if (type == "pHYs" && length == 9 && bytes[at + 16] == 1) {
            double ratio = bigEndian32(bytes, at + 8) / kPixelsPerMetreAt72Dpi;
            long scale = std::lround(ratio);
            bool square = bigEndian32(bytes, at + 8) == bigEndian32(bytes, at + 12);
            // A stored 5669 gives a ratio of about 1.9999 and so 2. At 300 dpi, 11811 gives about
            // 4.17, which rounds to 4 but misses by more than 0.05, so the result is 1.
            return square && scale >= 2 && scale <= 4 && std::fabs(ratio - double(scale)) < 0.05
                       ? int(scale)
                       : 1;
        }
        // The 12 bytes are the length, type and checksum fields around the data.
        at += 12 + length;
    }
    return 1;
}

// Outside the picture the result is 0, the same value as a fully transparent black pixel.
uint32_t Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    const uint8_t* p = _data.data() + (static_cast<size_t>(y) * _width + x) * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Writes outside the picture are dropped, so callers may draw past the edges.
void Image::setPixel(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    uint8_t* p = _data.data() + (static_cast<size_t>(y) * _width + x) * 4;
    p[0] = uint8_t(rgba >> 24);
    p[1] = uint8_t(rgba >> 16);
    p[2] = uint8_t(rgba >> 8);
    p[3] = uint8_t(rgba);
}

bool Image::savePNG(const std::string& path) const {
    if (empty()) {
        ORCHARD_LOGW(kTag, "no pixels to write to '%s'", path.c_str());
        return false;
    }
    // The surface borrows _data instead of copying it, so freeing it below leaves the pixels in
    // place. The const_cast is there because SDL takes a mutable pointer; saving just reads. The
    // density scale is not handed over.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(_data.data()), _width, _height, 32,
                                           _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ORCHARD_LOGE(kTag, "cannot wrap pixels for '%s': %s", path.c_str(), SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) {
        ORCHARD_LOGE(kTag, "cannot write '%s': %s", path.c_str(), IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
