/*
 * Binds the columns to members and starts the purchase event for a gift box.
 */
#include "game/data/BuyGiftBoxData.h"

#include "game/data/BuyGiftBoxEvent.h"

const RecordFieldList<BuyGiftBoxData>& BuyGiftBoxData::fields() {
    static const RecordFieldList<BuyGiftBoxData> list = {
        {"platform", &BuyGiftBoxData::_platform}, {"rate", &BuyGiftBoxData::_rate},
        {"rmb", &BuyGiftBoxData::_rmb},           {"drop", &BuyGiftBoxData::_drop},
        {"name", &BuyGiftBoxData::_name},         {"code", &BuyGiftBoxData::_code},
        {"picName", &BuyGiftBoxData::_picName},   {"keyId", &BuyGiftBoxData::_keyId},
    };
    return list;
}

// The event gets only the key, so a handler that needs the drop or another column has to find the
// record by that key.
void BuyGiftBoxData::sendCommodityBuyEvent() {
    BuyGiftBoxEvent::create(getKeyId())->happen();
}
