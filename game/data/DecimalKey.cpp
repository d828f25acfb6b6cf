/*
 * Parses a row key strictly, so that an int has just one accepted spelling and two different texts
 * cannot give the same key.
 */
#include "game/data/DecimalKey.h"

#include <climits>

std::optional<int> parseDecimalKey(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    // Canonical: digits only, no leading zero (except "0" itself), no "-0", at most 10 digits.
    if (digits.empty() || digits.size() > 10 ||
        (digits.front() == '0' && (digits.size() > 1 || negative))) {
        return std::nullopt;
    }
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    // Ten digits fit a long long, so the range test can wait for the sign: -2147483648 passes and
    // 2147483648 does not.
    if (value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
