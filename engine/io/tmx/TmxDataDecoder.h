#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Turns the text of a tile layer's <data> element into tile ids: "csv", or "base64" of
// little-endian 32-bit ids, uncompressed or with "zlib" or "gzip" compression. The number of
// ids must be exactly the layer's width x height.
class TmxDataDecoder {
public:
    // The ids (flip flags kept), or nullopt with `error` saying why.
    static std::optional<std::vector<uint32_t>> decode(std::string_view encoding,
                                                       std::string_view compression,
                                                       std::string_view text, size_t count,
                                                       std::string& error);

    static std::optional<std::vector<uint32_t>> decodeCsv(std::string_view text, size_t count,
                                                          std::string& error);
    static std::optional<std::vector<uint32_t>> decodeBase64(std::string_view text,
                                                             std::string_view compression,
                                                             size_t count, std::string& error);
};

} // namespace engine
