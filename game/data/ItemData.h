#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "Item" table. A battle item: its gold price, the level from which it is offered and its name.
class ItemData : public PrototypeRecord<ItemData> {
public:
    static const RecordFieldList<ItemData>& fields();

    virtual const std::string& getPrice() const { return _price; }
    virtual int getUnlockLevelId() const { return _unlockLevelId; }
    virtual const std::string& getNameChs() const { return _nameChs; }

private:
    friend class PrototypeRecord<ItemData>;
    ItemData() = default;

    std::string _price;
    int _unlockLevelId = 0;
    std::string _nameChs;
};
