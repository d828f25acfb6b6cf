/*
 * Binds the column names of the table to the members they fill, in a list built on first use.
 */
#include "game/data/BlockData.h"

const RecordFieldList<BlockData>& BlockData::fields() {
    static const RecordFieldList<BlockData> list = {
        {"description", &BlockData::_description},
        {"score", &BlockData::_score},
        {"removeType", &BlockData::_removeType},
        {"keyId", &BlockData::_keyId},
    };
    return list;
}
