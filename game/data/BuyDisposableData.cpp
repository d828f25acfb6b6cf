/*
 * Binds the columns to members and turns a purchase into an event that carries the record's key.
 */
#include "game/data/BuyDisposableData.h"

#include "game/data/BuyDisposableEvent.h"
#include "game/data/Conditional.h"

const RecordFieldList<BuyDisposableData>& BuyDisposableData::fields() {
    static const RecordFieldList<BuyDisposableData> list = {
        {"platform", &BuyDisposableData::_platform}, {"param", &BuyDisposableData::_param},
        {"rmb", &BuyDisposableData::_rmb},           {"drop", &BuyDisposableData::_drop},
        {"name", &BuyDisposableData::_name},         {"code", &BuyDisposableData::_code},
        {"keyId", &BuyDisposableData::_keyId},
    };
    return list;
}

void BuyDisposableData::sendCommodityBuyEvent() {
    BuyDisposableEvent::create(getKeyId())->happen();
}

// A null condition does not match. Otherwise the condition compares itself with the parameter
// text, so the matching rule lives there and not here.
bool BuyDisposableData::judge(Conditional* conditional) {
    return conditional && conditional->isTypeEqual(_param);
}
