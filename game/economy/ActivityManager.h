#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <map>

class Activity;

// Every activity of the "Activity" table, saved or fresh, each registered as a judge of the
// reported conditions.
class ActivityManager : public engine::Ref {
public:
    static ActivityManager* getInstance();
    static void destroyInstance();

    Activity* getActivityById(int activityId) const;

private:
    ActivityManager();
    // The activities stop judging: the save may keep them longer than this manager.
    ~ActivityManager() override;

    std::map<int, engine::RefPtr<Activity>> _activities;
};
