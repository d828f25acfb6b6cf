/*
 * Stores the level in the id's units digit: level 3 gives 2213.
 */
#include "game/battle/model/Snow.h"

Snow::Snow(int level) : NonContainer(kElementIdBase + static_cast<unsigned>(level)) {}

Snow::~Snow() = default;
