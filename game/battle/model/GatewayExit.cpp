/*
 * Finds the entrance grid by its stored position on every call, giving null when the exit has no
 * grid or battle.
 */
#include "game/battle/model/GatewayExit.h"

#include "game/battle/model/Battle.h"
#include "game/battle/model/Grid.h"

GatewayExit::GatewayExit(Grid* grid) : Gate(grid) {}

GatewayExit::~GatewayExit() = default;

Grid* GatewayExit::getGateSubGrid() const {
    Battle* battle = getGrid() ? getGrid()->getBattle() : nullptr;
    return battle ? battle->getGridByPosition(_enterGridPos) : nullptr;
}
