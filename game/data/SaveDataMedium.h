#pragma once

#include "game/data/SaveDataTypes.h"

#include <string>
#include <vector>

// The storage of the save: read once into a document, written one request at a time.
class SaveDataMedium {
public:
    virtual ~SaveDataMedium() = default;

    // Whether the last read found a usable save.
    virtual bool isSaveExsit() = 0;
    virtual void initSaveMedium() = 0;
    virtual void getSaveTableNames(std::vector<std::string>& names) = 0;
    virtual void getSaveTableKeyIds(const std::string& table, std::vector<int>& keys) = 0;
    virtual void getSaveTableColumnNames(const std::string& table,
                                         std::vector<std::string>& names) = 0;
    virtual engine::Variant getSaveValue(const std::string& table, int rowKey,
                                         const std::string& column) = 0;
    // Writes one request's rows, replacing the whole previous save; false when it failed and
    // the previous save is still in place.
    [[nodiscard]] virtual bool saveAllTargets(const SaveTableRows& rows) = 0;
    virtual void clearSaveDataMedium() = 0;
};
