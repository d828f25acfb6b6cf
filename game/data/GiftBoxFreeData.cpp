/*
 * Binds the prize columns to members; the weight is a number, while the drop stays text for its
 * reader to parse.
 */
#include "game/data/GiftBoxFreeData.h"

const RecordFieldList<GiftBoxFreeData>& GiftBoxFreeData::fields() {
    static const RecordFieldList<GiftBoxFreeData> list = {
        {"rate", &GiftBoxFreeData::_rate},
        {"drop", &GiftBoxFreeData::_drop},
        {"description", &GiftBoxFreeData::_description},
        {"picName", &GiftBoxFreeData::_picName},
        {"keyId", &GiftBoxFreeData::_keyId},
    };
    return list;
}
