/*
 * Walks whole tables using nothing but a source's name, key and value queries, for sources without
 * a faster way. The visitor is asked about each table first, and rows are gathered cell by cell
 * only for those it wants.
 */
#include "game/data/PrototypeDataSource.h"

namespace {

class VariantRowCells : public PrototypeDataSource::RowCells {
public:
    std::vector<engine::Variant> cells;

    CellView cell(size_t position) const override {
        return position < cells.size() ? viewOf(cells[position], _storage) : CellView{};
    }

private:
    // Mutable because cell() is const.
    mutable std::string _storage;
};

} // namespace

void PrototypeDataSource::visitTableRows(const std::string& table, const RowVisitor& visit) {
    std::vector<int> keys;
    std::vector<std::string> columns;
    getTableRowKeyIds(table, keys);
    getTableColumnName(table, columns);
    VariantRowCells row;
    for (int key : keys) {
        // The same row object is refilled for each key, so a visitor must not keep a reference to
        // it.
        row.cells.clear();
        for (const auto& column : columns) {
            row.cells.push_back(getTableColumnValue(table, key, column));
        }
        visit(key, row);
    }
}

void PrototypeDataSource::visitAllTables(TableVisitor& visitor) {
    std::vector<std::string> tables;
    getTableNames(tables);
    for (const auto& table : tables) {
        std::vector<std::string> columns;
        getTableColumnName(table, columns);
        if (visitor.beginTable(table, columns)) {
            visitTableRows(table,
                           [&visitor](int key, const RowCells& cells) { visitor.row(key, cells); });
        }
    }
}
