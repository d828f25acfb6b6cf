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
    using CreateFunction = engine::RefPtr<PrototypeData> (*)(const engine::VariantMap& rowValues);
    struct ClassEntry {
        CreateFunction createData;
        // The columns that the record reads, for the data tool's checks.
        PrototypeColumnList columns;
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

// Records are made on the loading thread, where the autorelease pool (main thread only) must
// not be touched: the factory's reference goes straight to the caller.
template <typename R>
engine::RefPtr<R> createRecord(R* record, const engine::VariantMap& rowValues) {
    readRecordFields(*record, rowValues, R::fields());
    return engine::RefPtr<R>::adopt(record);
}
