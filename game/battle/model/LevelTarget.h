#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/MoveableCell.h"
#include "game/core/EventObserver.h"

#include <string>

// What the player must achieve on a level. Made by the level from its record; it follows a
// battle through the battle events from onLevelStart() to onLevelFinish() and observes
// nothing in between battles. Once complete it stays complete until the level finishes.
class LevelTarget : public engine::Ref, public Event_NS::EventObserver {
public:
    enum LevelTargetType { kScore = 0, kRemove = 1, kKillBug = 2, kRemoveAll = 3 };

    // The target of that type read from the record's target list, or none for an unknown type
    // or a list that the type cannot use (the reason is logged).
    static RefPtr<LevelTarget> createLevelTarget(int type, const std::string& targetList);

    ~LevelTarget() override;

    virtual LevelTargetType getType() const { return _type; }
    virtual bool getIsTargetComplete() const { return _isTargetComplete; }
    // The cell a generator grid makes instead of a fruit, or none.
    virtual RefPtr<MoveableCell> refreshMovecell() { return nullptr; }
    virtual void onLevelStart() {}
    virtual void onLevelFinish() {}

protected:
    explicit LevelTarget(LevelTargetType type) : _type(type) {}

    void setIsTargetComplete(bool complete) { _isTargetComplete = complete; }

private:
    const LevelTargetType _type;
    bool _isTargetComplete = false;
};
