#pragma once

#include "engine/base/Variant.h"

#include <string>
#include <variant>
#include <vector>

// How a record reads its row: one entry per column, naming the column and the field it fills.
// The same table gives the column list that the data tool checks sources against, so a
// column cannot be read under one name and checked under another.

enum class CellKind { Integer, Float, Text };

struct PrototypeColumn {
    std::string name;
    CellKind kind;
};
using PrototypeColumnList = std::vector<PrototypeColumn>;

// Cell conversions shared by every record.
// Integer: a text gives its leading decimal integer (0 if none), a double is truncated toward
// zero; values beyond the int range are clamped.
int cellToInt(const engine::Variant& cell);
// Float: a text is read as a decimal number.
float cellToFloat(const engine::Variant& cell);
// Text: a number becomes its shortest decimal text.
std::string cellToText(const engine::Variant& cell);
const char* cellKindName(CellKind kind);

template <typename R>
struct RecordField {
    const char* column;
    std::variant<int R::*, float R::*, std::string R::*> member;
};

template <typename R>
using RecordFieldList = std::vector<RecordField<R>>;

// Fills the fields whose columns the row has; a missing column leaves the field's default.
template <typename R>
void readRecordFields(R& record, const engine::VariantMap& row, const RecordFieldList<R>& fields) {
    for (const auto& field : fields) {
        auto cell = row.find(field.column);
        if (cell == row.end()) {
            continue;
        }
        std::visit(
            [&](auto member) {
                using Field = std::decay_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Field, int>) {
                    record.*member = cellToInt(cell->second);
                } else if constexpr (std::is_same_v<Field, float>) {
                    record.*member = cellToFloat(cell->second);
                } else {
                    record.*member = cellToText(cell->second);
                }
            },
            field.member);
    }
}

template <typename R>
PrototypeColumnList columnsOf(const RecordFieldList<R>& fields) {
    PrototypeColumnList columns;
    for (const auto& field : fields) {
        static constexpr CellKind kinds[] = {CellKind::Integer, CellKind::Float, CellKind::Text};
        columns.push_back({field.column, kinds[field.member.index()]});
    }
    return columns;
}
