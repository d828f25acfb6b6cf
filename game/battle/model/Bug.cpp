/*
 * Builds a cell with the fixed bug id, not marked as a fruit.
 */
#include "game/battle/model/Bug.h"

Bug::Bug() : MoveableCell(kElementId, false) {}

Bug::~Bug() = default;
