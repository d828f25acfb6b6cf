/*
 * Layer text becomes tile ids along one of two paths chosen by decode(). CSV is split and parsed
 * number by number; base64 is decoded to bytes, inflated if compressed, and then read four bytes
 * at a time. Both paths compare the result with the expected tile count, so a returned vector has
 * exactly count entries. On failure the step that noticed it fills error, and the callers pass the
 * empty result on.
 */
#include "engine/io/tmx/TmxDataDecoder.h"

#include "engine/io/tmx/Base64.h"
#include "engine/io/tmx/TmxNumbers.h"
#include "engine/io/tmx/ZlibInflater.h"

namespace engine {

namespace {

constexpr size_t kBytesPerTile = 4;
// Room for deflate's worst case on incompressible data and the stream headers.
constexpr size_t kCompressedSlack = 1024;

// The result is a view into the same characters, so it is valid only as long as the text behind
// it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Ids are put together byte by byte, so neither the byte order of the machine nor the alignment of
// the string matters. The caller has made sure that the size is a whole number of tiles.
std::vector<uint32_t> tileIdsFrom(const std::string& bytes) {
    std::vector<uint32_t> ids(bytes.size() / kBytesPerTile);
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i * kBytesPerTile);
        // The casts come before the shifts because a byte would otherwise be promoted to int,
        // where a high bit shifted by 24 lands in the sign. 01 00 00 80 gives 0x80000001.
        ids[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return ids;
}

std::optional<std::string> inflated(const std::string& packed, std::string_view compression,
                                    size_t expected, std::string& error) {
    if (compression.empty()) {
        // Base64::decode() was limited to the expected size, so a mismatch here means too little
        // data.
        if (packed.size() != expected) {
            error = "layer data holds " + std::to_string(packed.size() / kBytesPerTile) +
                    " tiles, expected " + std::to_string(expected / kBytesPerTile);
            return std::nullopt;
        }
        return packed;
    }
    // Everything but "gzip" is taken as zlib, which relies on decodeBase64() having refused other
    // names.
    auto format = compression == "gzip" ? ZlibInflater::Format::Gzip : ZlibInflater::Format::Zlib;
    auto bytes = ZlibInflater::inflate(packed, format, expected);
    // The inflater gives one empty result for several causes, so the message names both damage and
    // a wrong size.
    if (!bytes) {
        error = "damaged " + std::string(compression) + " layer data or not " +
                std::to_string(expected / kBytesPerTile) + " tiles";
    }
    return bytes;
}

} // namespace

std::optional<std::vector<uint32_t>> TmxDataDecoder::decode(std::string_view encoding,
                                                            std::string_view compression,
                                                            std::string_view text, size_t count,
                                                            std::string& error) {
    if (encoding == "csv") {
        // The editor itself ignores a compression on text data, so it is no reason to refuse.
        return decodeCsv(text, count, error);
    }
    if (encoding == "base64") {
        return decodeBase64(text, compression, count, error);
    }
    error = "unknown layer data encoding '" + std::string(encoding) + "'";
    return std::nullopt;
}

std::optional<std::vector<uint32_t>> TmxDataDecoder::decodeCsv(std::string_view text, size_t count,
                                                               std::string& error) {
    std::vector<uint32_t> ids;
    ids.reserve(count);
    size_t start = 0;
    // start may equal the text's length after a trailing comma, so the empty token behind it is
    // still looked at: "1,2," for two tiles is refused as too many.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        // Without a further comma the length is huge, and substr() cuts it to the end of the text.
        std::string_view token = trimmed(text.substr(start, comma - start));
        // Tested before parsing, so ids never outgrows what was reserved, however long the text
        // is.
        if (ids.size() == count) {
            error = "layer data holds more than " + std::to_string(count) + " tiles";
            return std::nullopt;
        }
        auto id = parseTmxNumber<uint32_t>(token);
        if (!id) {
            // Only the first 16 characters are quoted, to keep the message short when the text is
            // not CSV at all. The tile index counts from 0.
            error = "unreadable tile id '" + std::string(token.substr(0, 16)) + "' at tile " +
                    std::to_string(ids.size());
            return std::nullopt;
        }
        ids.push_back(*id);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (ids.size() != count) {
        error = "layer data holds " + std::to_string(ids.size()) + " tiles, expected " +
                std::to_string(count);
        return std::nullopt;
    }
    return ids;
}

std::optional<std::vector<uint32_t>> TmxDataDecoder::decodeBase64(std::string_view text,
                                                                  std::string_view compression,
                                                                  size_t count,
                                                                  std::string& error) {
    // An unsupported name is refused before any decoding work is done.
    if (!compression.empty() && compression != "zlib" && compression != "gzip") {
        error = "unsupported layer data compression '" + std::string(compression) + "'";
        return std::nullopt;
    }
    size_t expected = count * kBytesPerTile;
    // Uncompressed data must fit exactly, while compressed data may come out slightly larger than
    // its content. For 100 x 100 tiles, expected is 40000 and the compressed limit is 40000 + 5000
    // + 1024 = 46024 bytes.
    size_t limit = compression.empty() ? expected : expected + expected / 8 + kCompressedSlack;
    auto packed = Base64::decode(text, limit);
    if (!packed) {
        error = "damaged base64 layer data or longer than " + std::to_string(count) + " tiles";
        return std::nullopt;
    }
    auto bytes = inflated(*packed, compression, expected, error);
    if (!bytes) {
        return std::nullopt;
    }
    return tileIdsFrom(*bytes);
}

} // namespace engine
