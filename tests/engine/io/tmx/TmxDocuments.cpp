/*
 * Builds map documents as strings from small pieces: tile ids become CSV, or packed bytes that may
 * be compressed and are then base64-encoded; that text goes into a layer element, and the layer
 * into a map element. The builders do not check their input, so a test can combine them into a
 * damaged document on purpose.
 */
#include "TmxDocuments.h"

#include <zlib.h>

#include <stdexcept>

namespace tmx_test {

std::string base64Encode(const std::string& bytes) {
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes form a 24-bit chunk, cut into four 6-bit indexes. A group with left bytes fills
    // left + 1 characters and the rest is padding: "AB" has left = 2 and gives "QUI=". The casts
    // through uint8_t keep bytes above 127 from turning negative.
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = uint32_t(uint8_t(bytes[i])) << 16;
        size_t left = bytes.size() - i;
        chunk |= left > 1 ? uint32_t(uint8_t(bytes[i + 1])) << 8 : 0;
        chunk |= left > 2 ? uint32_t(uint8_t(bytes[i + 2])) : 0;
        for (size_t k = 0; k < 4; ++k) {
            out += k <= left ? alphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return out;
}

std::string packTiles(const std::vector<uint32_t>& tiles) {
    std::string out;
    for (uint32_t t : tiles) {
        // Low byte first: 258 gives the bytes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) {
            out += char((t >> shift) & 0xFF);
        }
    }
    return out;
}

namespace {

std::string deflateWith(const std::string& bytes, int windowBits) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    // deflateBound gives an upper limit for the output, so one call with Z_FINISH can complete the
    // stream.
    std::string out(deflateBound(&z, bytes.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    int result = deflate(&z, Z_FINISH);
    // The size is read before deflateEnd, and the throw comes after it, so the stream is freed on
    // failure too.
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("deflate");
    }
    return out;
}

} // namespace

std::string zlibCompress(const std::string& bytes) {
    return deflateWith(bytes, 15);
}

std::string gzipCompress(const std::string& bytes) {
    // For zlib, 15 is the largest window, and adding 16 asks for a gzip wrapper.
    return deflateWith(bytes, 15 + 16);
}

std::vector<uint32_t> countingTiles(size_t count) {
    std::vector<uint32_t> tiles(count);
    for (size_t i = 0; i < count; ++i) {
        tiles[i] = uint32_t(i + 1);
    }
    return tiles;
}

std::string csvOf(const std::vector<uint32_t>& tiles) {
    std::string out;
    for (size_t i = 0; i < tiles.size(); ++i) {
        out += (i ? "," : "") + std::to_string(tiles[i]);
    }
    return out;
}

std::string mapElement(const std::string& attributes, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" " + attributes +
           ">\n" + body + "</map>\n";
}

std::string mapDocument(const std::string& body, int width, int height,
                        const std::string& extraAttributes) {
    return mapElement("orientation=\"orthogonal\" width=\"" + std::to_string(width) +
                          "\" height=\"" + std::to_string(height) +
                          "\" tilewidth=\"76\" tileheight=\"76\"" + extraAttributes,
                      body);
}

std::string layerElement(const std::string& name, const std::string& dataAttributes,
                         const std::string& dataText, const std::string& layerAttributes) {
    // Both attribute strings are appended directly, so a non-empty one has to begin with a space.
    return " <layer name=\"" + name + "\"" + layerAttributes + ">\n  <data" + dataAttributes + ">" +
           dataText + "</data>\n </layer>\n";
}

} // namespace tmx_test
