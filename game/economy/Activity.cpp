/*
 * Tracks an activity's progress and the rewards paid for it. judge() does not touch the progress
 * itself: it raises an ActivityProgressChangeEvent, whose handler calls addProgress() and then
 * reward(). A reward that is due goes through ActivityRewardEvent, which ends in countReward().
 * Both counters are written to the save row and read back from it.
 */
#include "game/economy/Activity.h"

#include "game/data/ActivityData.h"
#include "game/data/Conditional.h"
#include "game/data/PrototypeDataManager.h"
#include "game/economy/ActivityProgressChangeEvent.h"
#include "game/economy/ActivityRewardEvent.h"
#include "game/economy/SaturatingInt.h"
#include "game/economy/SaveRowValue.h"

#include <algorithm>

namespace {
constexpr const char* kProgressKey = "progress";
constexpr const char* kRewardGetCountKey = "rewardGetCount";
} // namespace

engine::RefPtr<Activity> Activity::create(int activityId) {
    return engine::makeAutoreleased<Activity>(activityId);
}

Activity::Activity(int activityId)
    : _activityId(activityId),
      _prototype(dynamic_cast<ActivityData*>(
          PrototypeDataManager::getInstance()->getDataEntity(kSaveTable, activityId))) {}

Activity::~Activity() = default;

void Activity::decode(const engine::VariantMap& row) {
    _progress = std::max(0, readSavedInt(row, kProgressKey).value_or(0));
    _rewardGetCount = std::max(0, readSavedInt(row, kRewardGetCountKey).value_or(0));
}

void Activity::encode(engine::VariantMap& row) {
    row[kProgressKey] = _progress;
    row[kRewardGetCountKey] = _rewardGetCount;
}

bool Activity::judge(Conditional* conditional) {
    if (!_prototype || !conditional || !conditional->isTypeEqual(_prototype->getParam())) {
        return false;
    }
    // The condition's count becomes the progress step. The true returned below means that the
    // condition matched, not that a reward was paid.
    ActivityProgressChangeEvent::create(this, conditional->getCount())->happen();
    return true;
}

bool Activity::getIsRewardGettable() const {
    if (!_prototype || _prototype->getCount() < 1) {
        return false;
    }
    // With a count of 5, a progress of 12 has earned 2 rewards. A repeatable activity is then due
    // while fewer than 2 are paid, a once-only one while none is.
    int earned = _progress / _prototype->getCount();
    if (_prototype->getRepeat() != 0) {
        return earned > _rewardGetCount;
    }
    return _rewardGetCount == 0 && earned != 0;
}

void Activity::reward() {
    if (getIsRewardGettable()) {
        ActivityRewardEvent::create(this)->happen();
    }
}

void Activity::addProgress(int delta) {
    _progress = std::max(0, saturatingAdd(_progress, delta));
}

void Activity::countReward() {
    _rewardGetCount = saturatingAdd(_rewardGetCount, 1);
}
