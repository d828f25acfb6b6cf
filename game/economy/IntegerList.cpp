/*
 * Cuts a text at the separator and converts the pieces strictly from left to right, giving up at
 * the first one that is not an integer.
 */
#include "game/economy/IntegerList.h"

#include <charconv>

namespace {

std::string_view trimmed(std::string_view piece) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) {
        piece.remove_prefix(1);
    }
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) {
        piece.remove_suffix(1);
    }
    return piece;
}

std::optional<int> parseInteger(std::string_view piece) {
    piece = trimmed(piece);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" fails the end check; a
    // number outside int sets the error.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::vector<int>> parseIntegerList(std::string_view text, char separator) {
    std::vector<int> values;
    while (true) {
        // A trailing separator leaves an empty last piece, so "1:" is refused and not read as one
        // value.
        size_t cut = text.find(separator);
        std::optional<int> value = parseInteger(text.substr(0, cut));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (cut == std::string_view::npos) {
            return values;
        }
        text.remove_prefix(cut + 1);
    }
}
