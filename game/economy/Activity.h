#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/data/ConditionalJudger.h"
#include "game/data/SaveDataTarget.h"

class ActivityData;

// A data-defined achievement: conditions matching its parameter raise its progress, and
// enough progress pays its reward drop, once or every time (repeatable). Save row
// ("Activity", id) with "progress" and "rewardGetCount".
class Activity : public engine::Ref, public SaveDataTarget, public ConditionalJudger {
public:
    static constexpr const char* kSaveTable = "Activity";

    static engine::RefPtr<Activity> create(int activityId);
    // Looks up the record of the "Activity" table with the same key (none when missing: such
    // an activity never matches).
    explicit Activity(int activityId);
    ~Activity() override;

    // Missing or negative values read as 0.
    void decode(const engine::VariantMap& row) override;
    void encode(engine::VariantMap& row) override;
    bool judge(Conditional* conditional) override;

    int getActivityId() const { return _activityId; }
    ActivityData* getPrototype() const { return _prototype.get(); }
    int getProgress() const { return _progress; }
    int getRewardGetCount() const { return _rewardGetCount; }
    // Rewards earned (progress / count) beyond those paid; once-only activities pay one.
    // Never for a count below 1.
    bool getIsRewardGettable() const;
    // Lets the reward event happen when a reward is due: at most one per call.
    void reward();

private:
    friend class ActivityProgressChangeEvent;
    friend class ActivityRewardEvent;
    void addProgress(int delta);
    void countReward();

    int _activityId;
    engine::RefPtr<ActivityData> _prototype;
    int _progress = 0;
    int _rewardGetCount = 0;
};
