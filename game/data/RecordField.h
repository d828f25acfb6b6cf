#pragma once

#include "engine/base/Variant.h"

#include <cstddef>
#include <string>
#include <string_view>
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
const char* cellKindName(CellKind kind);

// One cell as its source holds it, without copying. Every kind of cell other than a text, a
// 32-bit integer or a number with a fraction reads as the integer -1.
struct CellView {
    enum class Kind { Integer, Double, Text, Other };
    Kind kind = Kind::Other;
    int integer = -1;
    double number = 0.0;
    std::string_view text;
};
// `storage` keeps a text alive for the view.
CellView viewOf(const engine::Variant& cell, std::string& storage);

// Cell conversions shared by every record.
// Integer: a text gives its leading decimal integer (0 if none), a number with a fraction is
// truncated toward zero; values beyond the int range are clamped.
int cellToInt(const CellView& cell);
// Float: a text is read as a decimal number.
float cellToFloat(const CellView& cell);
// Text: a number becomes its shortest decimal text.
std::string cellToText(const CellView& cell);
int cellToInt(const engine::Variant& cell);
float cellToFloat(const engine::Variant& cell);
std::string cellToText(const engine::Variant& cell);

// The cells of one row in a record's field order; a field whose column the table lacks is
// absent and keeps its default.
class RecordCells {
public:
    explicit RecordCells(size_t fieldCount)
        : _cells(fieldCount), _present(fieldCount, 0), _storage(fieldCount) {}

    size_t size() const { return _cells.size(); }
    const CellView* get(size_t field) const { return _present[field] ? &_cells[field] : nullptr; }
    void set(size_t field, const CellView& cell) {
        _cells[field] = cell;
        _present[field] = true;
    }
    // For a loader that marks the present fields once per table and then refills the views.
    void markPresent(size_t field) { _present[field] = true; }
    CellView& view(size_t field) { return _cells[field]; }
    // Views of a Variant's text need a home that lives as long as the cells.
    void set(size_t field, const engine::Variant& cell) {
        set(field, viewOf(cell, _storage[field]));
    }

private:
    std::vector<CellView> _cells;
    std::vector<char> _present;
    std::vector<std::string> _storage;
};

template <typename R>
struct RecordField {
    const char* column;
    std::variant<int R::*, float R::*, std::string R::*> member;
};

template <typename R>
using RecordFieldList = std::vector<RecordField<R>>;

// The cells of a row given as a map from column name to cell.
template <typename R>
RecordCells cellsOfRow(const engine::VariantMap& row, const RecordFieldList<R>& fields) {
    RecordCells cells(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        if (auto found = row.find(fields[i].column); found != row.end()) {
            cells.set(i, found->second);
        }
    }
    return cells;
}

// Fills the fields that the cells have.
template <typename R>
void readRecordFields(R& record, const RecordFieldList<R>& fields, const RecordCells& cells) {
    for (size_t i = 0; i < fields.size() && i < cells.size(); ++i) {
        const CellView* cell = cells.get(i);
        if (!cell) {
            continue;
        }
        std::visit(
            [&](auto member) {
                using Field = std::decay_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Field, int>) {
                    record.*member = cellToInt(*cell);
                } else if constexpr (std::is_same_v<Field, float>) {
                    record.*member = cellToFloat(*cell);
                } else {
                    record.*member = cellToText(*cell);
                }
            },
            fields[i].member);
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
