/*
 * Turns a level's limit text into the matching limit object: the first number picks the kind, and
 * the second, where the kind has one, is its amount. Text that fails a check is logged and gives
 * null, so the caller must be ready for no limit.
 */
#include "game/battle/model/LevelLimit.h"

#include "engine/base/Log.h"
#include "game/battle/model/LevelLimitMovement.h"
#include "game/battle/model/LevelLimitRemoveAll.h"
#include "game/battle/model/LevelLimitTime.h"
#include "game/battle/model/LevelText.h"

#include <vector>

LevelLimit::~LevelLimit() = default;

RefPtr<LevelLimit> LevelLimit::createLevelLimit(const std::string& levelLimit) {
    std::vector<int> values;
    if (!readLevelIntList(levelLimit, ",", values)) {
        ORCHARD_LOGW("LevelLimit", "limit \"%s\" is not a list of numbers", levelLimit.c_str());
        return nullptr;
    }
    // An empty list also asks for two values, so it fails the size check before the switch reads
    // values[0]. "2" passes; "2,5" does not.
    const size_t needed = !values.empty() && values[0] == kRemoveAll ? 1 : 2;
    if (values.size() != needed) {
        ORCHARD_LOGW("LevelLimit", "limit \"%s\" has %zu values", levelLimit.c_str(),
                     values.size());
        return nullptr;
    }
    switch (values[0]) {
    case kMovement:
        return engine::makeAutoreleased<LevelLimitMovement>(values[1]);
    case kTime:
        return engine::makeAutoreleased<LevelLimitTime>(values[1]);
    case kRemoveAll:
        return engine::makeAutoreleased<LevelLimitRemoveAll>();
    default:
        ORCHARD_LOGW("LevelLimit", "no limit of type %d", values[0]);
        return nullptr;
    }
}
