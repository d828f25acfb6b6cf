#include "game/data/CommodityData.h"

engine::RefPtr<CommodityData> CommodityData::createData(const engine::VariantMap& rowValues) {
    return createRecord(new CommodityData, rowValues);
}

const RecordFieldList<CommodityData>& CommodityData::fields() {
    static const RecordFieldList<CommodityData> list = {
        {"price", &CommodityData::_price},
        {"drop", &CommodityData::_drop},
        {"description", &CommodityData::_description},
        {"keyId", &CommodityData::_keyId},
    };
    return list;
}
