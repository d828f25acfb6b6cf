/*
 * Makes a fruit detonate on removal: the subclass builds the group around the fruit's grid and an
 * event announces it.
 */
#include "game/battle/model/SpecialFruit.h"

#include "engine/base/Log.h"
#include "game/battle/model/BattleRemoveGridsGroupEvent.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/GridGroup.h"

SpecialFruit::SpecialFruit(unsigned id, FruitColor colour, int type, int priority,
                           FruitGroup* group)
    : Fruit(id, colour, type), _priority(priority), _regularGroup(group) {}

SpecialFruit::~SpecialFruit() = default;

FruitGroup* SpecialFruit::getRegularGroup() const {
    return _regularGroup.get();
}

void SpecialFruit::playRemoveEffect() {
    // Runs before the grid test, so a fruit outside the board is still marked as removed even
    // though it sets nothing off.
    Fruit::playRemoveEffect();
    if (!getGrid()) {
        ORCHARD_LOGW("Battle", "special fruit %d removed outside the board; no detonation",
                     getCellId());
        return;
    }
    BattleRemoveGridsGroupEvent::create(createRemoveGroup())->happen();
}
