#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Variant.h"
#include "game/data/RecordField.h"

#include <map>
#include <string>

// One row of a static table, converted once at load time and never changed after. Records
// are looked up through PrototypeDataManager and downcast to their table's class.
class PrototypeData : public engine::Ref {
public:
    struct ClassEntry {
        engine::RefPtr<PrototypeData> (*createData)(const engine::VariantMap& rowValues);
        // The same from cells addressed by field index, as the loader reads them.
        engine::RefPtr<PrototypeData> (*createFromCells)(const RecordCells& cells);
        // The columns that the record reads, in field order.
        PrototypeColumnList columns;
        // "column=value;" for each field of a record of this class.
        std::string (*describe)(const PrototypeData& record);
    };
    using ClassMap = std::map<std::string, ClassEntry, std::less<>>;

    // Builds the table-name -> record-class map once; safe from any thread.
    static const ClassMap& initPrototypeDataClassMap();
    // The record made by the table's class from the row, or null for a table without a class.
    static engine::RefPtr<PrototypeData> createDataByTableName(const std::string& table,
                                                               const engine::VariantMap& rowValues);

    virtual void logDescription() = 0;
    virtual int getKeyId() const { return _keyId; }

protected:
    PrototypeData() = default;

    int _keyId = 0;
};
