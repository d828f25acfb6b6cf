/*
 * Binds the platform columns to members. The names on the left must match the column names in the
 * data, while their order here differs from the order of the members, since each entry names its
 * own target.
 */
#include "game/data/PlatformData.h"

const RecordFieldList<PlatformData>& PlatformData::fields() {
    static const RecordFieldList<PlatformData> list = {
        {"share", &PlatformData::_share},       {"scoreWall", &PlatformData::_scoreWall},
        {"mistake", &PlatformData::_mistake},   {"goldToRmb", &PlatformData::_goldToRmb},
        {"payment", &PlatformData::_payment},   {"name", &PlatformData::_name},
        {"warlords", &PlatformData::_warlords}, {"ad", &PlatformData::_ad},
        {"account", &PlatformData::_account},   {"displayName", &PlatformData::_displayName},
        {"keyId", &PlatformData::_keyId},       {"statistics", &PlatformData::_statistics},
    };
    return list;
}
