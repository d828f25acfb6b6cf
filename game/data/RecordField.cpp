/*
 * Turns a cell, whether a view or a Variant, into the int, float or text that a record field
 * holds. The Variant overloads first make a view and then share the view's conversion, so both
 * ways into a record give equal results. Out-of-range, unreadable and unknown cells produce a
 * defined value instead of an error.
 */
#include "game/data/RecordField.h"

#include "engine/base/CharConv.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Casting a double outside the int range is undefined, so the limits are tested first. NaN needs
// its own test because it fails both comparisons. 2.9 gives 2, -2.9 gives -2 and 3e9 gives
// INT_MAX.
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

// The leading decimal integer of a text, after blanks and an optional sign; 0 if none.
int leadingInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Stops growing at 2147483648, one above INT_MAX, so a long run of digits cannot overflow
        // and "-2147483648" still comes out exactly. The clamp below brings the positive case back
        // to INT_MAX.
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL + INT_MAX);
    }
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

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

CellView viewOf(const engine::Variant& cell, std::string& storage) {
    CellView view;
    switch (cell.getType()) {
    case engine::Variant::Type::INTEGER:
        view.kind = CellView::Kind::Integer;
        view.integer = cell.asInt();
        break;
    case engine::Variant::Type::FLOAT:
    case engine::Variant::Type::DOUBLE:
        view.kind = CellView::Kind::Double;
        view.number = cell.asDouble();
        break;
    case engine::Variant::Type::STRING:
        storage = cell.asString();
        view.kind = CellView::Kind::Text;
        // The view points into the caller's storage, which must stay alive and unchanged while the
        // view is used.
        view.text = storage;
        break;
    default:
        break;
    }
    return view;
}

int cellToInt(const CellView& cell) {
    switch (cell.kind) {
    case CellView::Kind::Double:
        return clampToInt(cell.number);
    case CellView::Kind::Text:
        return leadingInt(cell.text);
    default:
        // Integer and Other share this branch; Other carries the default -1.
        return cell.integer;
    }
}

float cellToFloat(const CellView& cell) {
    switch (cell.kind) {
    case CellView::Kind::Double:
        return static_cast<float>(cell.number);
    case CellView::Kind::Text:
        // Copied because strtof needs a terminated string and a view has none.
        return std::strtof(std::string(cell.text).c_str(), nullptr);
    default:
        return static_cast<float>(cell.integer);
    }
}

std::string cellToText(const CellView& cell) {
    switch (cell.kind) {
    case CellView::Kind::Double:
        return engine::shortestText(cell.number);
    case CellView::Kind::Text:
        return std::string(cell.text);
    default:
        return engine::shortestText(cell.integer);
    }
}

int cellToInt(const engine::Variant& cell) {
    std::string storage;
    return cellToInt(viewOf(cell, storage));
}

float cellToFloat(const engine::Variant& cell) {
    std::string storage;
    return cellToFloat(viewOf(cell, storage));
}

std::string cellToText(const engine::Variant& cell) {
    std::string storage;
    return cellToText(viewOf(cell, storage));
}
