#pragma once

#include <optional>
#include <string_view>

// Row keys are written as the canonical decimal text of an int: no leading zeros, no plus
// sign, no spaces. Anything else is not a key.
std::optional<int> parseDecimalKey(std::string_view text);
