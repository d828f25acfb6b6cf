/*
 * Binds the tile columns to members; the element id is text, unlike the numeric row key.
 */
#include "game/data/MapElementData.h"

const RecordFieldList<MapElementData>& MapElementData::fields() {
    static const RecordFieldList<MapElementData> list = {
        {"elementId", &MapElementData::_elementId},
        {"description", &MapElementData::_description},
        {"keyId", &MapElementData::_keyId},
    };
    return list;
}
