#pragma once

#include "game/battle/view/MovecellBehavour.h"

namespace engine {
class Armature;
}
class BattleBugExpeledEvent;
class Bug;

// The view of a bug: its figure, and its walk down into the bug exit when it is expelled.
class BugBehaviour : public MovecellBehavour {
public:
    static engine::RefPtr<BugBehaviour> create(Bug* bug);
    explicit BugBehaviour(Bug* bug);

    void initCellSprite() override;
    void runExpeloedAction();
    bool getIsExpeled() const { return _isExpeled; }

private:
    void onExpeled(BattleBugExpeledEvent* event);

    engine::RefPtr<engine::Armature> _armature;
    bool _isExpeled = false;
};
