#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Event.h"
#include "game/economy/Activity.h"

// An activity's progress rises; a reward that has become due is paid at once.
class ActivityProgressChangeEvent : public Event_NS::Event {
public:
    static engine::RefPtr<ActivityProgressChangeEvent> create(Activity* activity, int delta);
    ActivityProgressChangeEvent(Activity* activity, int delta)
        : _activity(activity), _delta(delta) {}

    Activity* getActivity() const { return _activity.get(); }
    int getDelta() const { return _delta; }
    void handle() override;

private:
    engine::RefPtr<Activity> _activity;
    int _delta;
};
