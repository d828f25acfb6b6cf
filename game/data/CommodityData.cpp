/*
 * Binds the columns to members; the price is bound as text, so callers must parse it before
 * calculating.
 */
#include "game/data/CommodityData.h"

const RecordFieldList<CommodityData>& CommodityData::fields() {
    static const RecordFieldList<CommodityData> list = {
        {"price", &CommodityData::_price},
        {"drop", &CommodityData::_drop},
        {"description", &CommodityData::_description},
        {"keyId", &CommodityData::_keyId},
    };
    return list;
}
