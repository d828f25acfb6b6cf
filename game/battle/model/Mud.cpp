/*
 * Spreads mud by one grid per resetMud() call, through an event, unless the removal flag is set or
 * no target is found.
 */
#include "game/battle/model/Mud.h"

#include "game/battle/model/BattleCreateNewMudBesideEvent.h"

bool Mud::_isMudRemoved = false;

Mud::Mud() : NonContainer(kElementId) {}

Mud::~Mud() = default;

void Mud::resetMud() {
    if (_isMudRemoved) {
        return;
    }
    Grid* target = chooseSpreadTarget(
        [](const Block* top) { return dynamic_cast<const Mud*>(top) != nullptr; });
    if (target) {
        BattleCreateNewMudBesideEvent::create(target)->happen();
    }
}
