/*
 * Applies one progress step to an activity that it keeps alive meanwhile.
 */
#include "game/economy/ActivityProgressChangeEvent.h"

engine::RefPtr<ActivityProgressChangeEvent> ActivityProgressChangeEvent::create(Activity* activity,
                                                                                int delta) {
    return engine::makeAutoreleased<ActivityProgressChangeEvent>(activity, delta);
}

void ActivityProgressChangeEvent::handle() {
    if (!_activity) {
        return;
    }
    _activity->addProgress(_delta);
    // Called after addProgress(), so the step just added can make the reward due.
    _activity->reward();
}
