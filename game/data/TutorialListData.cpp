#include "game/data/TutorialListData.h"

engine::RefPtr<TutorialListData> TutorialListData::createData(const engine::VariantMap& rowValues) {
    return createRecord(new TutorialListData, rowValues);
}

const RecordFieldList<TutorialListData>& TutorialListData::fields() {
    static const RecordFieldList<TutorialListData> list = {
        {"tutorialList", &TutorialListData::_tutorialList},
        {"keyId", &TutorialListData::_keyId},
    };
    return list;
}
