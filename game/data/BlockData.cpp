#include "game/data/BlockData.h"

engine::RefPtr<BlockData> BlockData::createData(const engine::VariantMap& rowValues) {
    return createRecord(new BlockData, rowValues);
}

const RecordFieldList<BlockData>& BlockData::fields() {
    static const RecordFieldList<BlockData> list = {
        {"description", &BlockData::_description},
        {"score", &BlockData::_score},
        {"removeType", &BlockData::_removeType},
        {"keyId", &BlockData::_keyId},
    };
    return list;
}
