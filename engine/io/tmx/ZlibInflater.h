#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decompresses zlib or gzip streams whose decompressed size is known beforehand, as tile layer
// data is. The output never grows beyond that size, so a stream that would unpack to more
// (a decompression bomb included) costs no more memory than an honest one.
class ZlibInflater {
public:
    enum class Format { Zlib, Gzip };

    // The decompressed bytes when the stream is intact (checksum included) and unpacks to
    // exactly `expectedSize` bytes; nullopt otherwise. Bytes after the end of the stream are
    // ignored.
    static std::optional<std::string> inflate(std::string_view compressed, Format format,
                                              size_t expectedSize);
};

} // namespace engine
