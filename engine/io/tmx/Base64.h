#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard base64 (RFC 4648 alphabet) as map editors write layer data. White space anywhere
// is ignored, padding is optional but may only end the text.
class Base64 {
public:
    // The decoded bytes, or nullopt for a character outside the alphabet, misplaced padding,
    // a dangling sixth bit group, or a result longer than `maxBytes`.
    static std::optional<std::string> decode(std::string_view text, size_t maxBytes);
};

} // namespace engine
