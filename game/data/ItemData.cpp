#include "game/data/ItemData.h"

engine::RefPtr<ItemData> ItemData::createData(const engine::VariantMap& rowValues) {
    return createRecord(new ItemData, rowValues);
}

const RecordFieldList<ItemData>& ItemData::fields() {
    static const RecordFieldList<ItemData> list = {
        {"price", &ItemData::_price},
        {"unlockLevelId", &ItemData::_unlockLevelId},
        {"nameChs", &ItemData::_nameChs},
        {"keyId", &ItemData::_keyId},
    };
    return list;
}
