#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/economy/Activity.h"

// An activity pays its reward: the drop of its record, and one more reward counted.
class ActivityRewardEvent : public Event_NS::Event {
public:
    static engine::RefPtr<ActivityRewardEvent> create(Activity* activity);
    explicit ActivityRewardEvent(Activity* activity) : _activity(activity) {}

    Activity* getActivity() const { return _activity.get(); }
    void handle() override;

private:
    engine::RefPtr<Activity> _activity;
};
