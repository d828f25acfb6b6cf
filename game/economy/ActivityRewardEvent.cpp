/*
 * Pays one reward by running the drop described in the activity's record.
 */
#include "game/economy/ActivityRewardEvent.h"

#include "engine/base/Log.h"
#include "game/data/ActivityData.h"
#include "game/economy/Drop.h"

engine::RefPtr<ActivityRewardEvent> ActivityRewardEvent::create(Activity* activity) {
    return engine::makeAutoreleased<ActivityRewardEvent>(activity);
}

void ActivityRewardEvent::handle() {
    if (!_activity || !_activity->getPrototype()) {
        return;
    }
    if (engine::RefPtr<Drop> drop = Drop::createDrop(_activity->getPrototype()->getDrop())) {
        drop->drop();
    } else {
        ORCHARD_LOGW("economy", "activity %d has no readable reward: counted as paid",
                     _activity->getActivityId());
    }
    // Counted even without a drop; otherwise the reward would stay due and be tried again at every
    // later progress step.
    _activity->countReward();
}
