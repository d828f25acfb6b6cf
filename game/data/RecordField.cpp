#include "game/data/RecordField.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

int clampToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

int leadingInt(const std::string& text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

template <typename T>
std::string shortestText(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

int cellToInt(const engine::Variant& cell) {
    switch (cell.getType()) {
    case engine::Variant::Type::INTEGER:
        return cell.asInt();
    case engine::Variant::Type::STRING:
        return leadingInt(cell.asString());
    default:
        return clampToInt(cell.asDouble());
    }
}

float cellToFloat(const engine::Variant& cell) {
    return cell.asFloat();
}

std::string cellToText(const engine::Variant& cell) {
    switch (cell.getType()) {
    case engine::Variant::Type::STRING:
        return cell.asString();
    case engine::Variant::Type::DOUBLE:
        return shortestText(cell.asDouble());
    case engine::Variant::Type::FLOAT:
        return shortestText(cell.asFloat());
    case engine::Variant::Type::INTEGER:
        return shortestText(cell.asInt());
    default:
        return cell.asString();
    }
}

const char* cellKindName(CellKind kind) {
    switch (kind) {
    case CellKind::Integer:
        return "integer";
    case CellKind::Float:
        return "number";
    case CellKind::Text:
        return "text";
    }
    return "?";
}
