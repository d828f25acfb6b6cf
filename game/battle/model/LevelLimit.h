#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/core/EventObserver.h"

#include <string>

// What ends an attempt at a level: moves, seconds, or a board without a possible move. It
// follows a battle from onLevelStart() to onLevelFinish(); once out of limit it stays so until
// relive() (a bought second chance) or the level's finish.
class LevelLimit : public engine::Ref, public Event_NS::EventObserver {
public:
    enum LevelLimitType { kMovement = 0, kTime = 1, kRemoveAll = 2 };

    // "0,moves", "1,seconds" or "2"; anything else gives none (the reason is logged).
    static RefPtr<LevelLimit> createLevelLimit(const std::string& levelLimit);

    ~LevelLimit() override;

    virtual LevelLimitType getType() const { return _type; }
    virtual bool getIsOutOfLimit() const { return _isOutOfLimit; }
    virtual void onLevelStart() {}
    virtual void onLevelFinish() {}
    virtual void relive() = 0;

protected:
    explicit LevelLimit(LevelLimitType type) : _type(type) {}

    void setIsOutOfLimit(bool out) { _isOutOfLimit = out; }

private:
    const LevelLimitType _type;
    bool _isOutOfLimit = false;
};
