/*
 * Picks the target class by type number and leaves the list text to that class's own parser. A
 * remove-all target takes nothing from the text. Null means an unknown type, or is passed on from
 * a parser that found nothing usable.
 */
#include "game/battle/model/LevelTarget.h"

#include "engine/base/Log.h"
#include "game/battle/model/LevelTargetKillBug.h"
#include "game/battle/model/LevelTargetRemove.h"
#include "game/battle/model/LevelTargetRemoveAll.h"
#include "game/battle/model/LevelTargetScore.h"

LevelTarget::~LevelTarget() = default;

RefPtr<LevelTarget> LevelTarget::createLevelTarget(int type, const std::string& targetList) {
    switch (type) {
    case kScore:
        return LevelTargetScore::createFromText(targetList);
    case kRemove:
        return LevelTargetRemove::createFromText(targetList);
    case kKillBug:
        return LevelTargetKillBug::createFromText(targetList);
    case kRemoveAll:
        return engine::makeAutoreleased<LevelTargetRemoveAll>();
    default:
        ORCHARD_LOGW("LevelTarget", "no target of type %d", type);
        return nullptr;
    }
}
