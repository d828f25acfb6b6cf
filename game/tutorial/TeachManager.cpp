#include "game/tutorial/TeachManager.h"

#include <utility>

namespace {
TeachManager* s_instance = nullptr;
} // namespace

TeachManager* TeachManager::getInstance() {
    if (!s_instance) {
        s_instance = new TeachManager;
    }
    return s_instance;
}

void TeachManager::destoryInstance() {
    if (TeachManager* manager = std::exchange(s_instance, nullptr)) {
        manager->release();
    }
}

void TeachManager::setWaitingControl(const engine::Vec2& position1, const engine::Vec2& position2,
                                     int controlType) {
    _waitingControl.emplace(position1, position2, controlType);
}

bool TeachManager::checkControl(const TeachControl& control) {
    if (!_waitingControl || !(*_waitingControl == control)) {
        return false;
    }
    _waitingControl.reset();
    return true;
}

bool TeachManager::checkWaitingControlContainsPoint(const engine::Vec2& position) const {
    if (!_isTeachProcessRunning) {
        return true;
    }
    return _waitingControl && _waitingControl->containsPoint(position);
}
