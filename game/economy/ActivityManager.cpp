#include "game/economy/ActivityManager.h"

#include "game/data/SaveManager.h"
#include "game/economy/Activity.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/PrototypeRows.h"

#include <utility>

namespace {
ActivityManager* s_manager = nullptr;
}

ActivityManager* ActivityManager::getInstance() {
    if (!s_manager) {
        s_manager = new ActivityManager;
    }
    return s_manager;
}

void ActivityManager::destroyInstance() {
    if (ActivityManager* manager = std::exchange(s_manager, nullptr)) {
        manager->release();
    }
}

ActivityManager::ActivityManager() {
    SaveManager* save = SaveManager::getInstance();
    for (int id : prototypeKeyIdsInKeyOrder(Activity::kSaveTable)) {
        engine::RefPtr<Activity> activity =
            save->getSaveDataTargetAs<Activity>(Activity::kSaveTable, id);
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
