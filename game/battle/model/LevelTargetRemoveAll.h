#pragma once

#include "game/battle/model/LevelTarget.h"

class BattleRemoveFruitEvent;

// Clear the board of fruits. Generators bring bugs instead of fruits, so the board empties;
// bugs left on the board do not count.
class LevelTargetRemoveAll : public LevelTarget {
public:
    LevelTargetRemoveAll();
    ~LevelTargetRemoveAll() override;

    RefPtr<MoveableCell> refreshMovecell() override;
    void onLevelStart() override;
    void onLevelFinish() override;

private:
    void onBattleRemoveFruitEventHappened(BattleRemoveFruitEvent* event);
};
