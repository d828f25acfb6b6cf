#pragma once

#include "engine/base/Variant.h"
#include "game/data/RecordField.h"

#include <functional>
#include <string>
#include <vector>

// A tabular source of prototype rows: named tables with ordered column names and rows keyed
// by int. Lists are appended to, never cleared.
class PrototypeDataSource {
public:
    virtual ~PrototypeDataSource() = default;

    // Opens and parses the source at a full path.
    virtual void initDataSource(const std::string& path) = 0;
    virtual void getTableNames(std::vector<std::string>& names) = 0;
    virtual void getTableRowKeyIds(const std::string& table, std::vector<int>& keys) = 0;
    virtual void getTableColumnName(const std::string& table, std::vector<std::string>& names) = 0;
    virtual engine::Variant getTableColumnValue(const std::string& table, int rowKey,
                                                const std::string& column) = 0;
    // Frees the parsed source.
    virtual void clearDataSource() = 0;

    // One row's cells by column position, valid while the visit runs; a position past the end
    // of a short row reads as -1.
    class RowCells {
    public:
        virtual ~RowCells() = default;
        virtual CellView cell(size_t position) const = 0;
    };
    using RowVisitor = std::function<void(int rowKey, const RowCells& cells)>;
    // Visits every row of the table in file order; a later row with the key of an earlier one
    // is visited too and wins. Loading does little else, so a source that can walk its rows
    // directly should override this; the default asks cell by cell.
    virtual void visitTableRows(const std::string& table, const RowVisitor& visit);

    // What a whole load wants from a source, in one pass: each table in file order, then the
    // rows of the tables it asked for.
    class TableVisitor {
    public:
        virtual ~TableVisitor() = default;
        // Whether the rows of this table are wanted.
        virtual bool beginTable(const std::string& table,
                                const std::vector<std::string>& columns) = 0;
        virtual void row(int rowKey, const RowCells& cells) = 0;
        // Everything visited so far is void; the visit starts over.
        virtual void restart() = 0;
    };
    // The default walks the operations above.
    virtual void visitAllTables(TableVisitor& visitor);
};
