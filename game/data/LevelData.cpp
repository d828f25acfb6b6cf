/*
 * Binds the level columns to members. Star scores, targets, limit and refill list are bound as
 * plain text, so their inner format is not checked here.
 */
#include "game/data/LevelData.h"

const RecordFieldList<LevelData>& LevelData::fields() {
    static const RecordFieldList<LevelData> list = {
        {"starScore", &LevelData::_starScore},   {"levelType", &LevelData::_levelType},
        {"unlockStar", &LevelData::_unlockStar}, {"targetList", &LevelData::_targetList},
        {"keyId", &LevelData::_keyId},           {"targetType", &LevelData::_targetType},
        {"levelLimit", &LevelData::_levelLimit}, {"refreshList", &LevelData::_refreshList},
    };
    return list;
}
