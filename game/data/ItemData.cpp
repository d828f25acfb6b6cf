/*
 * Binds the item columns to members; the price is text, the unlock level a number.
 */
#include "game/data/ItemData.h"

const RecordFieldList<ItemData>& ItemData::fields() {
    static const RecordFieldList<ItemData> list = {
        {"price", &ItemData::_price},
        {"unlockLevelId", &ItemData::_unlockLevelId},
        {"nameChs", &ItemData::_nameChs},
        {"keyId", &ItemData::_keyId},
    };
    return list;
}
