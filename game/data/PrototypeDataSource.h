#pragma once

#include "engine/base/Variant.h"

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

    // One whole row, cell i going to *cells[i] in the order of getTableColumnName (null
    // entries are skipped). Loading does little else, so a source that can find a row once
    // rather than once per cell should override this; the default asks cell by cell.
    virtual void getTableRowValues(const std::string& table, int rowKey,
                                   const std::vector<engine::Variant*>& cells);
};
