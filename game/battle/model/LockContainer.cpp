/*
 * Hands the element id to Container; construction is left to derived classes.
 */
#include "game/battle/model/LockContainer.h"

LockContainer::LockContainer(unsigned id) : Container(id) {}

LockContainer::~LockContainer() = default;
