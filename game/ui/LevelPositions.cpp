/*
 * Turns a dictionary file of "x,y" texts into a list with one place for each level number up to
 * `count`. read() walks the numbers in order because a bad entry is placed from the one before it;
 * parse() decides whether an entry is usable.
 */
#include "game/ui/LevelPositions.h"

#include "engine/base/Log.h"
#include "engine/base/Variant.h"
#include "engine/io/FileUtils.h"

#include <charconv>

namespace {

constexpr const char* TAG = "map";

// Takes a whole decimal integer with spaces around it: " 12 " gives 12, while "12a", "1.5", "+3"
// and "" fail. from_chars stops at the first character it cannot use, hence the check that it
// reached the end.
bool parseInt(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

bool LevelPositions::parse(const std::string& text, engine::Vec2& out) {
    const size_t comma = text.find(',');
    int x = 0;
    int y = 0;
    if (comma == std::string::npos || !parseInt(std::string_view(text).substr(0, comma), x) ||
        !parseInt(std::string_view(text).substr(comma + 1), y)) {
        return false;
    }
    // Written only after both halves were read, so a failed parse leaves `out` as it was.
    out = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

std::vector<engine::Vec2> LevelPositions::read(const std::string& file, int count) {
    const engine::VariantMap entries = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    if (entries.empty()) {
        ORCHARD_LOGW(TAG, "'%s' gives no button places; the buttons stand in a column",
                     file.c_str());
    }
    std::vector<engine::Vec2> positions;
    positions.reserve(static_cast<size_t>(std::max(0, count)));
    // The base for a missing first entry: level 1 then stands at (300, 120) and a missing level 2
    // at (300, 240).
    engine::Vec2 previous(300, 0);
    for (int number = 1; number <= count; ++number) {
        engine::Vec2 place = previous + engine::Vec2(0, kFallbackStep);
        auto it = entries.find(std::to_string(number));
        if (it == entries.end() || !parse(it->second.asString(), place)) {
            if (!entries.empty()) {
                ORCHARD_LOGW(TAG, "'%s': no usable place for level %d", file.c_str(), number);
            }
            place = previous + engine::Vec2(0, kFallbackStep);
        }
        positions.push_back(place);
        previous = place;
    }
    return positions;
}
