/*
 * Hands the fixed id 2110 to the lock container it builds on.
 */
#include "game/battle/model/Cirrus.h"

Cirrus::Cirrus() : LockContainer(kElementId) {}

Cirrus::~Cirrus() = default;
