#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The integer lists of the data texts (drops, prices, condition parameters): integers joined
// by one separator character. Unlike the lenient list helpers of the core, a piece that is not
// a whole decimal integer (spaces around it allowed) makes the whole text unreadable, so a
// damaged reward or price is refused instead of read as zeros.
std::optional<std::vector<int>> parseIntegerList(std::string_view text, char separator);
