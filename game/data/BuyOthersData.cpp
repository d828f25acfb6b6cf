/*
 * Binds the columns to members and starts one kind of event for all rows of this table, told apart
 * by key.
 */
#include "game/data/BuyOthersData.h"

#include "game/data/BuyOtherEvent.h"

const RecordFieldList<BuyOthersData>& BuyOthersData::fields() {
    static const RecordFieldList<BuyOthersData> list = {
        {"platform", &BuyOthersData::_platform}, {"rmb", &BuyOthersData::_rmb},
        {"drop", &BuyOthersData::_drop},         {"name", &BuyOthersData::_name},
        {"code", &BuyOthersData::_code},         {"keyId", &BuyOthersData::_keyId},
    };
    return list;
}

void BuyOthersData::sendCommodityBuyEvent() {
    BuyOtherEvent::create(getKeyId())->happen();
}
