#pragma once

#include "game/data/PrototypeData.h"

#include <string>

// The "Item" table. A battle item: its gold price, the level from which it is offered and its name.
class ItemData : public PrototypeData {
public:
    static engine::RefPtr<ItemData> createData(const engine::VariantMap& rowValues);
    static const RecordFieldList<ItemData>& fields();

    void logDescription() override {}
    virtual const std::string& getPrice() const { return _price; }
    virtual int getUnlockLevelId() const { return _unlockLevelId; }
    virtual const std::string& getNameChs() const { return _nameChs; }

private:
    ItemData() = default;

    std::string _price;
    int _unlockLevelId = 0;
    std::string _nameChs;
};
