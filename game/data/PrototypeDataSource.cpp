#include "game/data/PrototypeDataSource.h"

void PrototypeDataSource::getTableRowValues(const std::string& table, int rowKey,
                                            const std::vector<engine::Variant*>& cells) {
    std::vector<std::string> columns;
    getTableColumnName(table, columns);
    for (size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
        if (cells[i]) {
            *cells[i] = getTableColumnValue(table, rowKey, columns[i]);
        }
    }
}
