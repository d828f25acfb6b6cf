#include "game/data/DecimalKey.h"

#include <charconv>

std::optional<int> parseDecimalKey(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    char canonical[16];
    auto written = std::to_chars(canonical, canonical + sizeof canonical, value);
    if (std::string_view(canonical, static_cast<size_t>(written.ptr - canonical)) != text) {
        return std::nullopt;
    }
    return value;
}
