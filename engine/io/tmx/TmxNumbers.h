#pragma once

#include "engine/base/CharConv.h"

#include <optional>
#include <string_view>

namespace engine {

// A whole number or a decimal written the way the map editor writes them: the entire text, no
// space, no '+', no hexadecimal. Nullopt for anything else, including values out of range.
template <typename T>
std::optional<T> parseTmxNumber(std::string_view text) {
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [stop, ec] = fromChars(begin, end, value);
    if (text.empty() || ec != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace engine
