/*
 * Hands the element id to Container; construction is left to derived classes.
 */
#include "game/battle/model/NonLockContainer.h"

NonLockContainer::NonLockContainer(unsigned id) : Container(id) {}

NonLockContainer::~NonLockContainer() = default;
