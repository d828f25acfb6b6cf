/*
 * Answers the battle's gate from the tutorial's side: touches and the lesson's state are asked of
 * the manager, actions of a temporary TeachControl. The class adds no state of its own.
 */
#include "game/tutorial/TutorialTeachGate.h"

#include "game/tutorial/TeachControl.h"
#include "game/tutorial/TeachManager.h"

bool TutorialTeachGate::isTouchAllowed(const Vec2& position) {
    return TeachManager::getInstance()->checkWaitingControlContainsPoint(position);
}

bool TutorialTeachGate::isActionAllowed(const Vec2& position1, const Vec2& position2,
                                        int controlType) {
    return TeachControl(position1, position2, controlType).getTeachEnable();
}

bool TutorialTeachGate::isLessonRunning() {
    return TeachManager::isLessonRunning();
}
