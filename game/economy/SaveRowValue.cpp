/*
 * Reads numbers from save rows, keeping a missing or non-numeric value apart from a real 0.
 */
#include "game/economy/SaveRowValue.h"

#include "game/economy/SaturatingInt.h"

namespace {

const engine::Variant* findNumber(const engine::VariantMap& row, const std::string& key) {
    auto found = row.find(key);
    if (found == row.end() || !found->second.isNumber()) {
        return nullptr;
    }
    return &found->second;
}

} // namespace

// Out-of-range values are clamped, not rejected: 3000000000 gives INT_MAX. A double holds 32-bit
// integers exactly.
std::optional<int> readSavedInt(const engine::VariantMap& row, const std::string& key) {
    const engine::Variant* value = findNumber(row, key);
    if (!value) {
        return std::nullopt;
    }
    // Integers beyond 32 bits come back from the save as doubles.
    return truncatedToInt(value->asDouble());
}

std::optional<double> readSavedDouble(const engine::VariantMap& row, const std::string& key) {
    const engine::Variant* value = findNumber(row, key);
    if (!value) {
        return std::nullopt;
    }
    double number = value->asDouble();
    // Unlike the int reader, which turns NaN into 0 and infinity into an int limit, this rejects
    // both.
    if (std::isnan(number) || std::isinf(number)) {
        return std::nullopt;
    }
    return number;
}
