/*
 * Hands the grid to the base class; the entrance adds no state.
 */
#include "game/battle/model/GatewayEnter.h"

GatewayEnter::GatewayEnter(Grid* grid) : Gate(grid) {}

GatewayEnter::~GatewayEnter() = default;
