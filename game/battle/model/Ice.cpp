/*
 * Turns an ice level into its element id by adding it to the base, so level 2 becomes 2132.
 */
#include "game/battle/model/Ice.h"

Ice::Ice(int level) : NonLockContainer(kElementIdBase + static_cast<unsigned>(level)) {}

Ice::~Ice() = default;
