/*
 * Keeps one Level object per row of the "Level" table, reusing the one held by the save system
 * where there is one. The constructor fills both the sorted id list and the map of levels, and the
 * lookups walk the ids in ascending order. registerWithSaveSystem supplies the factory for levels
 * and the init step that creates the manager.
 */
#include "game/battle/model/LevelManager.h"

#include "game/battle/flow/PlayerLevelChangeEvent.h"
#include "game/battle/model/Level.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDataTargetRef.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"

#include <algorithm>

namespace {
LevelManager* s_instance = nullptr;
} // namespace

// The pointer is set only after the constructor returns, so nothing the constructor runs may call
// getInstance().
LevelManager* LevelManager::getInstance() {
    if (!s_instance) {
        s_instance = new LevelManager;
    }
    return s_instance;
}

// Clears the pointer before releasing, so a second call does nothing and a later getInstance()
// builds a new manager.
void LevelManager::destoryInstance() {
    if (LevelManager* manager = std::exchange(s_instance, nullptr)) {
        manager->release();
    }
}

void LevelManager::registerWithSaveSystem() {
    SaveDataTarget::registerSaveDataTargetKind(Level::kSaveTableName, [](int levelId) {
        return SaveDataTargetRef::of(Level::create(levelId));
    });
    SaveDocumentManager::setInitStep(SaveDocumentManager::InitStep::LevelManager,
                                     [] { LevelManager::getInstance(); });
    SaveDocumentManager::addSaveEventClass<PlayerLevelChangeEvent>();
}

LevelManager::LevelManager() {
    _sortedIds = PrototypeDataManager::getInstance()->getAllDataEntityKeyIdsInTable("Level");
    std::sort(_sortedIds.begin(), _sortedIds.end());
    _sortedIds.erase(std::unique(_sortedIds.begin(), _sortedIds.end()), _sortedIds.end());
    for (int levelId : _sortedIds) {
        addLevel(levelId);
    }
}

LevelManager::~LevelManager() = default;

// A level known to the save system keeps its progress. A new one is registered there, and only the
// first level is opened, before registration, so that it can be played from the start.
void LevelManager::addLevel(int levelId) {
    SaveManager* save = SaveManager::getInstance();
    RefPtr<Level> level = save->getSaveDataTargetAs<Level>(Level::kSaveTableName, levelId);
    if (!level) {
        level = Level::create(levelId);
        if (levelId == Level::kFirstLevelId) {
            level->setStar(Level::kStarOpen);
        }
        save->addSaveDataTarget(Level::kSaveTableName, levelId, level.get());
    }
    level->addEventObserver();
    _levels[levelId] = level;
}

Level* LevelManager::getLevelByLevelId(int levelId) const {
    auto found = _levels.find(levelId);
    return found == _levels.end() ? nullptr : found->second.get();
}

// Negative star values count as 0: stars of 3, 2 and -1 add up to 5.
int LevelManager::getTotalStar() const {
    int total = 0;
    for (const auto& [levelId, level] : _levels) {
        total += std::max(level->getStar(), 0);
    }
    return total;
}

void LevelManager::getSortedLevelIds(std::vector<int>& out) const {
    out = _sortedIds;
}

// Finds the lowest id whose star value is not above kStarOpen. When every level is beyond that,
// the last id is the answer, and -1 when the table is empty.
int LevelManager::getFirstOpenAndUnlockedLevelId() const {
    for (int levelId : _sortedIds) {
        // The lookup finds a level for every sorted id, because the constructor added one for
        // each.
        if (getLevelByLevelId(levelId)->getStar() <= Level::kStarOpen) {
            return levelId;
        }
    }
    return _sortedIds.empty() ? -1 : _sortedIds.back();
}

// Unlike the search above, this needs a star value of exactly kStarOpen and has no fallback to the
// last level.
int LevelManager::getTeachLevelId() const {
    for (int levelId : _sortedIds) {
        if (getLevelByLevelId(levelId)->getStar() == Level::kStarOpen) {
            return levelId;
        }
    }
    return -1;
}
