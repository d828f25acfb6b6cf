/*
 * Compares battle actions and asks the tutorial whether one may run.
 */
#include "game/tutorial/TeachControl.h"

#include "game/tutorial/TeachManager.h"

TeachControl::TeachControl(const engine::Vec2& position1, const engine::Vec2& position2,
                           int controlType)
    : _position1(position1), _position2(position2), _controlType(controlType) {}

// A swap from (1, 2) to (1, 3) equals one from (1, 3) to (1, 2).
bool TeachControl::operator==(const TeachControl& other) const {
    if (_controlType != other._controlType) {
        return false;
    }
    return (_position1 == other._position1 && _position2 == other._position2) ||
           (_position1 == other._position2 && _position2 == other._position1);
}

bool TeachControl::containsPoint(const engine::Vec2& point) const {
    return point == _position1 || point == _position2;
}

// During a lesson a match uses up the wait, so asking twice about the awaited action gives true,
// then false.
bool TeachControl::getTeachEnable() const {
    TeachManager* manager = TeachManager::getInstance();
    return !manager->getIsTeachProcessRunning() || manager->checkControl(*this);
}
