/*
 * Binds the columns to members and starts the purchase event, which carries the key and not the
 * gold amount.
 */
#include "game/data/BuyGoldData.h"

#include "game/data/BuyGoldEvent.h"

const RecordFieldList<BuyGoldData>& BuyGoldData::fields() {
    static const RecordFieldList<BuyGoldData> list = {
        {"platform", &BuyGoldData::_platform}, {"rmb", &BuyGoldData::_rmb},
        {"name", &BuyGoldData::_name},         {"gold", &BuyGoldData::_gold},
        {"code", &BuyGoldData::_code},         {"keyId", &BuyGoldData::_keyId},
    };
    return list;
}

void BuyGoldData::sendCommodityBuyEvent() {
    BuyGoldEvent::create(getKeyId())->happen();
}
