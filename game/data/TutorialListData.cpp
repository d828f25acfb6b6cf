/*
 * Ties each field name to its member in a shared list, built on first use.
 */
#include "game/data/TutorialListData.h"

const RecordFieldList<TutorialListData>& TutorialListData::fields() {
    static const RecordFieldList<TutorialListData> list = {
        {"tutorialList", &TutorialListData::_tutorialList},
        {"keyId", &TutorialListData::_keyId},
    };
    return list;
}
