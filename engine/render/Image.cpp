#include "engine/render/Image.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr const char* kTag = "render";

uint32_t bigEndian32(const std::string& bytes, size_t at) {
    auto byte = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

std::optional<Image> fromSurface(SDL_Surface* loaded) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.getData().data() + static_cast<size_t>(row) * rgba->w * 4,
                    src + static_cast<size_t>(row) * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}
} // namespace

Image::Image(int width, int height)
    : _width(width), _height(height), _data(static_cast<size_t>(width) * height * 4, 0) {}

Image Image::filled(int width, int height, uint32_t rgba) {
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
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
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
    image->setScale(densityScaleOfPNG(bytes));
    return image;
}

int Image::densityScaleOfPNG(const std::string& bytes) {
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    constexpr double kPixelsPerMetreAt72Dpi = 72.0 / 0.0254;
    if (bytes.compare(0, kSignature.size(), kSignature) != 0) {
        return 1;
    }
    // Chunks are length, type, data, checksum; the density comes before the pixel data.
    for (size_t at = kSignature.size(); at + 12 <= bytes.size();) {
        uint32_t length = bigEndian32(bytes, at);
        std::string type = bytes.substr(at + 4, 4);
        if (type == "IDAT" || length > bytes.size() - at - 12) {
            break;
        }
        if (type == "pHYs" && length == 9 && bytes[at + 16] == 1) {
            double ratio = bigEndian32(bytes, at + 8) / kPixelsPerMetreAt72Dpi;
            long scale = std::lround(ratio);
            bool square = bigEndian32(bytes, at + 8) == bigEndian32(bytes, at + 12);
            return square && scale >= 2 && scale <= 4 && std::fabs(ratio - double(scale)) < 0.05
                       ? int(scale)
                       : 1;
        }
        at += 12 + length;
    }
    return 1;
}

uint32_t Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    const uint8_t* p = _data.data() + (static_cast<size_t>(y) * _width + x) * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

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
