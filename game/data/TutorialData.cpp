/*
 * Binds the record's field names to its members in one list, built on first use.
 */
#include "game/data/TutorialData.h"

const RecordFieldList<TutorialData>& TutorialData::fields() {
    static const RecordFieldList<TutorialData> list = {
        {"param", &TutorialData::_param},
        {"type", &TutorialData::_type},
        {"keyId", &TutorialData::_keyId},
    };
    return list;
}
