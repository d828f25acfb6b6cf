#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels, 8-bit RGBA, rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height);
    // Every pixel the same colour (0xRRGGBBAA).
    static Image filled(int width, int height, uint32_t rgba);

    // Pictures larger than this on either side are refused before decoding.
    static constexpr int kMaxSide = 4096;

    // PNG and SVG only: the kind is taken from the name's extension (".png", ".svg"; either
    // when the name has another) and must match the bytes' signature. Refused with a log line
    // and nullopt: other kinds, a declared size over kMaxSide, an SVG that declares no size,
    // and pictures without pixels. `name` also labels the log line. Safe on any thread. A PNG drawn
    // for sharp large windows says so in its density (see densityScaleOfPNG).
    static std::optional<Image> decode(const std::string& bytes, const std::string& name);

    // What a PNG's first chunks say, read without decoding it.
    struct Header {
        int width = 0;
        int height = 0;
        int scale = 1;
    };
    // The header of bytes that decode() would take as a PNG, else nullopt (and no log line:
    // decoding them says why).
    static std::optional<Header> readPNGHeader(const std::string& bytes, const std::string& name);

    // Pixels per design unit a PNG asks for: 2, 3 or 4 when its pHYs chunk gives that many
    // times 72 dots per inch (144 dpi is a 2x picture, as on high-density screens), otherwise
    // 1 (no chunk, another density, not a PNG).
    static int densityScaleOfPNG(const std::string& bytes);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    // Pixels per design unit: a 2x picture is drawn at half its pixel size.
    int getScale() const { return _scale; }
    void setScale(int scale) { _scale = scale > 0 ? scale : 1; }
    const std::vector<uint8_t>& getData() const { return _data; }
    std::vector<uint8_t>& getData() { return _data; }
    // The pixel at (x, y) counted from the top-left corner, as 0xRRGGBBAA.
    uint32_t getPixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t rgba);

    // Writes a PNG file; false (and a log line) on failure.
    bool savePNG(const std::string& path) const;

private:
    int _width = 0;
    int _height = 0;
    int _scale = 1;
    std::vector<uint8_t> _data;
};

} // namespace engine
