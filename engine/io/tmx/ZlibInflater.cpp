#include "engine/io/tmx/ZlibInflater.h"

#include <zlib.h>

#include <climits>

namespace engine {

namespace {

constexpr int kZlibWindow = 15;
constexpr int kGzipWindow = 15 + 16;

// Owns one inflate stream for the length of a call.
class InflateStream {
public:
    explicit InflateStream(int windowBits) { _ready = inflateInit2(&_stream, windowBits) == Z_OK; }
    ~InflateStream() {
        if (_ready) {
            inflateEnd(&_stream);
        }
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    bool ready() const { return _ready; }
    z_stream& stream() { return _stream; }

private:
    z_stream _stream{};
    bool _ready = false;
};

} // namespace

std::optional<std::string> ZlibInflater::inflate(std::string_view compressed, Format format,
                                                 size_t expectedSize) {
    if (compressed.size() > UINT_MAX || expectedSize > UINT_MAX) {
        return std::nullopt;
    }
    InflateStream inflater(format == Format::Gzip ? kGzipWindow : kZlibWindow);
    if (!inflater.ready()) {
        return std::nullopt;
    }
    // One byte of room beyond the expected size tells a stream that is too long from one
    // that fits exactly.
    std::string out(expectedSize + 1, '\0');
    z_stream& z = inflater.stream();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = static_cast<uInt>(compressed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // With all input present and Z_FINISH, one call either ends the stream or stops for good
    // (no room, damaged or truncated data), so there is no loop that could spin.
    if (::inflate(&z, Z_FINISH) != Z_STREAM_END || z.total_out != expectedSize) {
        return std::nullopt;
    }
    out.resize(expectedSize);
    return out;
}

} // namespace engine
