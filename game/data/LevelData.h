#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "Level" table. Levels: the star scores, target and limit of one level, and how its fruits are
// refilled.
class LevelData : public PrototypeRecord<LevelData> {
public:
    static const RecordFieldList<LevelData>& fields();

    virtual const std::string& getStarScore() const { return _starScore; }
    virtual int getLevelType() const { return _levelType; }
    virtual int getUnlockStar() const { return _unlockStar; }
    virtual const std::string& getTargetList() const { return _targetList; }
    virtual int getTargetType() const { return _targetType; }
    virtual const std::string& getLevelLimit() const { return _levelLimit; }
    virtual const std::string& getRefreshList() const { return _refreshList; }

private:
    friend class PrototypeRecord<LevelData>;
    LevelData() = default;

    std::string _starScore;
    int _levelType = 0;
    int _unlockStar = 0;
    std::string _targetList;
    int _targetType = 0;
    std::string _levelLimit;
    std::string _refreshList;
};
