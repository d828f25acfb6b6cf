/*
 * Binds the field names of an "Activity" record to the members that hold them, in one list built
 * on first use.
 */
#include "game/data/ActivityData.h"

const RecordFieldList<ActivityData>& ActivityData::fields() {
    static const RecordFieldList<ActivityData> list = {
        {"count", &ActivityData::_count},
        {"param", &ActivityData::_param},
        {"description", &ActivityData::_description},
        {"drop", &ActivityData::_drop},
        {"repeat", &ActivityData::_repeat},
        {"keyId", &ActivityData::_keyId},
    };
    return list;
}
