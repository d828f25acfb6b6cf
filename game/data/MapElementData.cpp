#include "game/data/MapElementData.h"

engine::RefPtr<MapElementData> MapElementData::createData(const engine::VariantMap& rowValues) {
    return createRecord(new MapElementData, rowValues);
}

const RecordFieldList<MapElementData>& MapElementData::fields() {
    static const RecordFieldList<MapElementData> list = {
        {"elementId", &MapElementData::_elementId},
        {"description", &MapElementData::_description},
        {"keyId", &MapElementData::_keyId},
    };
    return list;
}
