#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "Activity" table. An achievement: a condition met a number of times pays a reward.
class ActivityData : public PrototypeRecord<ActivityData> {
public:
    static const RecordFieldList<ActivityData>& fields();

    virtual int getCount() const { return _count; }
    virtual const std::string& getParam() const { return _param; }
    virtual const std::string& getDescription() const { return _description; }
    virtual const std::string& getDrop() const { return _drop; }
    virtual int getRepeat() const { return _repeat; }

private:
    friend class PrototypeRecord<ActivityData>;
    ActivityData() = default;

    int _count = 0;
    std::string _param;
    std::string _description;
    std::string _drop;
    int _repeat = 0;
};
