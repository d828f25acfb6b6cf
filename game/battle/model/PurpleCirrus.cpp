/*
 * Grows the vine by one grid per resetPurpleCirrus() call, by posting an event for the chosen
 * grid, unless the removal flag is set or no grid is found.
 */
#include "game/battle/model/PurpleCirrus.h"

#include "game/battle/model/BattleCreateNewCirrusEvent.h"

bool PurpleCirrus::_isPurpleCurrierRemoved = false;

PurpleCirrus::PurpleCirrus() : LockContainer(kElementId) {}

PurpleCirrus::~PurpleCirrus() = default;

void PurpleCirrus::resetPurpleCirrus() {
    if (_isPurpleCurrierRemoved) {
        return;
    }
    Grid* target = chooseSpreadTarget(
        [](const Block* top) { return dynamic_cast<const PurpleCirrus*>(top) != nullptr; });
    if (target) {
        BattleCreateNewCirrusEvent::create(target)->happen();
    }
}
