/*
 * Turns level text into integers and refuses a damaged value whole. Lists are split first and
 * their pieces go through the single-number reader, so both follow the same rules.
 */
#include "game/battle/model/LevelText.h"

#include "game/core/Random.h"

#include <charconv>

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool readLevelInt(const std::string& text, int& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && isSpace(*begin)) {
        ++begin;
    }
    while (end > begin && isSpace(end[-1])) {
        --end;
    }
    int value = 0;
    auto [stop, error] = std::from_chars(begin, end, value);
    // The number must use up the trimmed text: " 42 " gives 42, while "42x", "+42", blank text and
    // a value too large for int fail before out is written.
    if (error != std::errc() || stop != end || begin == end) {
        return false;
    }
    out = value;
    return true;
}

bool readLevelIntList(const std::string& text, const std::string& separator,
                      std::vector<int>& out) {
    // Gathered apart until the last piece has passed, then appended after whatever out already
    // holds. With "," as separator, the empty piece in "1,,2" fails the list.
    std::vector<int> values;
    for (const std::string& piece : splitLevelText(text, separator)) {
        int value = 0;
        if (!readLevelInt(piece, value)) {
            return false;
        }
        values.push_back(value);
    }
    out.insert(out.end(), values.begin(), values.end());
    return true;
}

std::vector<std::string> splitLevelText(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    getStringListSeparateFromString(pieces, text, separator);
    return pieces;
}
