/*
 * Holds one Level per id of the level table and answers questions about progress by id. The
 * constructor takes each level from the save, or makes a new one and adds it there, so manager and
 * save share the same object. registerWithSaveSystem therefore has to run before a save is loaded,
 * and the save before the manager is made. The sorted id list gives the playing order, while the
 * map serves lookups.
 */
#include "game/battle/flow/LevelManager.h"

#include "engine/base/Log.h"
#include "engine/base/SingletonRef.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/LevelLimit.h"

#include "game/battle/flow/Level.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDataTargetRef.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/PlayerLevelChangeEvent.h"

#include <algorithm>

namespace {
engine::SingletonRef<LevelManager> s_instance;
} // namespace

LevelManager* LevelManager::getInstance() {
    // The lambda stands inside a member function, which is what lets it call the private
    // constructor.
    return s_instance.getOrCreate([] { return new LevelManager; });
}

void LevelManager::destoryInstance() {
    s_instance.reset();
}

void LevelManager::registerWithSaveSystem() {
    // Lets a loading save create the level for a row; addLevel later finds that object and does
    // not make a second one.
    SaveDataTarget::registerSaveDataTargetKind(Level::kSaveTableName, [](int levelId) {
        return SaveDataTargetRef::of(Level::create(levelId));
    });
    SaveDocumentManager::addSaveEventClass<PlayerLevelChangeEvent>();
}

LevelManager::LevelManager() {
    _sortedIds = PrototypeDataManager::getInstance()->getAllDataEntityKeyIdsInTable("Level");
    // Sorting must come before unique, which removes only neighbouring duplicates: 10002, 10001,
    // 10002 becomes 10001, 10002.
    std::sort(_sortedIds.begin(), _sortedIds.end());
    _sortedIds.erase(std::unique(_sortedIds.begin(), _sortedIds.end()), _sortedIds.end());
    for (int levelId : _sortedIds) {
        addLevel(levelId);
    }
}

LevelManager::~LevelManager() = default;

void LevelManager::addLevel(int levelId) {
    SaveManager* save = SaveManager::getInstance();
    RefPtr<Level> level = save->getSaveDataTargetAs<Level>(Level::kSaveTableName, levelId);
    if (!level) {
        level = Level::create(levelId);
        // The first level has no predecessor whose win could open it, so a new record starts open;
        // all others start locked. A level found in the save keeps its saved star.
        if (levelId == Level::kFirstLevelId) {
            level->setStar(Level::kStarOpen);
        }
        save->addSaveDataTarget(Level::kSaveTableName, levelId, level.get());
    }
    level->addEventObserver();
    _levels[levelId] = level;
}

// The pointer is borrowed; the map keeps the level alive.
Level* LevelManager::getLevelByLevelId(int levelId) const {
    auto found = _levels.find(levelId);
    return found == _levels.end() ? nullptr : found->second.get();
}

void LevelManager::getSortedLevelIds(std::vector<int>& out) const {
    out = _sortedIds;
}

int LevelManager::getFirstOpenAndUnlockedLevelId() const {
    for (int levelId : _sortedIds) {
        // Each sorted id was added by the constructor, so the lookup cannot give null. With stars
        // 3, 1, -1 the third level is returned although it still waits for stars, while
        // getTeachLevelId would return -1.
        if (getLevelByLevelId(levelId)->getStar() <= Level::kStarOpen) {
            return levelId;
        }
    }
    return _sortedIds.empty() ? -1 : _sortedIds.back();
}

int LevelManager::getTeachLevelId() const {
    for (int levelId : _sortedIds) {
        if (getLevelByLevelId(levelId)->getStar() == Level::kStarOpen) {
            return levelId;
        }
    }
    return -1;
}

bool LevelManager::hasLevel(int levelId) {
    return getLevelByLevelId(levelId) != nullptr;
}

// An unknown level answers as a locked level with no score and takes no change.
int LevelManager::getStarByScore(int levelId, int score) {
    Level* level = getLevelByLevelId(levelId);
    return level ? level->getStarByScore(score) : 0;
}

int LevelManager::getLevelStar(int levelId) {
    Level* level = getLevelByLevelId(levelId);
    return level ? level->getStar() : Level::kStarLocked;
}

void LevelManager::setLevelStar(int levelId, int star) {
    if (Level* level = getLevelByLevelId(levelId)) {
        level->setStar(star);
    }
}

int LevelManager::getLevelMaxScore(int levelId) {
    Level* level = getLevelByLevelId(levelId);
    return level ? level->getMaxScore() : 0;
}

void LevelManager::setLevelMaxScore(int levelId, int score) {
    if (Level* level = getLevelByLevelId(levelId)) {
        level->setMaxScore(score);
    }
}

int LevelManager::getPrevioursStar(int levelId) {
    Level* level = getLevelByLevelId(levelId);
    return level ? level->getPrevioursStar() : Level::kStarLocked;
}

int LevelManager::getTotalStar() {
    int total = 0;
    for (const auto& [levelId, level] : _levels) {
        // Locked and waiting levels have negative values that must not lower the sum: 3, 1, -1 and
        // -2 give 4.
        total += std::max(level->getStar(), 0);
    }
    return total;
}

int LevelManager::getCurrentLevelId() {
    Battle* battle = Battle::getInstance();
    // The level being played takes precedence; without a battle, or with one that has no level,
    // the next level to offer is used.
    if (Level* level = battle ? battle->getLevel() : nullptr) {
        return level->getLevelId();
    }
    return getFirstOpenAndUnlockedLevelId();
}

void LevelManager::reliveLevelLimit(int limitType) {
    Battle* battle = Battle::getInstance();
    Level* level = battle ? battle->getLevel() : nullptr;
    if (!level) {
        ORCHARD_LOGE("Level", "a second chance with no battle of a level");
        return;
    }
    LevelLimit* limit = level->getLevelLimit();
    // A mismatch is only logged. The level's own limit is the one revived, whatever type was asked
    // for.
    if (limit->getType() != limitType) {
        ORCHARD_LOGW("Level", "a second chance of type %d for a limit of type %d", limitType,
                     limit->getType());
    }
    limit->relive();
}
