/*
 * Gives each key of the activity table one Activity, either the target the save manager already
 * holds or a fresh one registered there, and adds it as a judge. All of this happens in the
 * constructor, so the save must be loaded before the first getInstance(): once fresh targets
 * exist, createTargets() skips the saved rows of that table.
 */
#include "game/economy/ActivityManager.h"

#include "engine/base/SingletonRef.h"

#include "game/data/SaveManager.h"
#include "game/economy/Activity.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/PrototypeRows.h"

#include <utility>

namespace {
engine::SingletonRef<ActivityManager> s_manager;
}

ActivityManager* ActivityManager::getInstance() {
    return s_manager.getOrCreate([] { return new ActivityManager; });
}

void ActivityManager::destroyInstance() {
    s_manager.reset();
}

ActivityManager::ActivityManager() {
    SaveManager* save = SaveManager::getInstance();
    for (int id : prototypeKeyIdsInKeyOrder(Activity::kSaveTable)) {
        engine::RefPtr<Activity> activity =
            save->getSaveDataTargetAs<Activity>(Activity::kSaveTable, id);
        // Also null when the target under this key is not an Activity; the fresh one then replaces
        // it.
        if (!activity) {
            activity = engine::makeRef<Activity>(id);
            save->addSaveDataTarget(Activity::kSaveTable, id, activity.get());
        }
        ConditionalManager::getInstance()->addJudger(activity.get());
        _activities[id] = activity;
    }
}

ActivityManager::~ActivityManager() {
    for (const auto& [id, activity] : _activities) {
        ConditionalManager::getInstance()->removeJudger(activity.get());
    }
}

Activity* ActivityManager::getActivityById(int activityId) const {
    auto found = _activities.find(activityId);
    return found == _activities.end() ? nullptr : found->second.get();
}
