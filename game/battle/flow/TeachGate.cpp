/*
 * Forwards the question to TeachManager and keeps no state of its own.
 */
#include "game/battle/flow/TeachGate.h"

#include "game/tutorial/TeachManager.h"

bool TeachGate::isTeachProcessRunning() {
    return TeachManager::isLessonRunning();
}
