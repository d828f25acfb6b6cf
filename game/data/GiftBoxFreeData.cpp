#include "game/data/GiftBoxFreeData.h"

engine::RefPtr<GiftBoxFreeData> GiftBoxFreeData::createData(const engine::VariantMap& rowValues) {
    return createRecord(new GiftBoxFreeData, rowValues);
}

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
