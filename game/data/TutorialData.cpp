#include "game/data/TutorialData.h"

engine::RefPtr<TutorialData> TutorialData::createData(const engine::VariantMap& rowValues) {
    return createRecord(new TutorialData, rowValues);
}

const RecordFieldList<TutorialData>& TutorialData::fields() {
    static const RecordFieldList<TutorialData> list = {
        {"param", &TutorialData::_param},
        {"type", &TutorialData::_type},
        {"keyId", &TutorialData::_keyId},
    };
    return list;
}
