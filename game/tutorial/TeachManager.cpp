#include "game/tutorial/TeachManager.h"

#include "engine/base/SingletonRef.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/TeachWidget.h"

#include <utility>

namespace {
engine::SingletonRef<TeachManager> instance;
} // namespace

TeachManager* TeachManager::getInstance() {
    return instance.getOrCreate([] { return new TeachManager; });
}

void TeachManager::destoryInstance() {
    instance.reset();
}

bool TeachManager::isLessonRunning() {
    return instance.get() && instance.get()->getIsTeachProcessRunning();
}

TeachManager::TeachManager() {
    engine::TeachGate::install(this);
}

TeachManager::~TeachManager() {
    removeWidgetArrow();
    if (engine::TeachGate::getInstalled() == this) {
        engine::TeachGate::install(nullptr);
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

void TeachManager::addTeachWidget(engine::TeachWidget* widget, const std::string& name) {
    if (!widget) {
        return;
    }
    widget->setKey(name);
    _widgets[name] = widget;
}

void TeachManager::removeTeachWidget(engine::TeachWidget* widget) {
    if (!widget) {
        return;
    }
    auto it = _widgets.find(widget->getKey());
    if (it != _widgets.end() && it->second == widget) {
        _widgets.erase(it);
    }
    if (_waitingWidget == widget) {
        _waitingWidget = nullptr;
        _waitingCallback = nullptr;
    }
}

engine::TeachWidget* TeachManager::getTeachWidget(const std::string& name) const {
    auto it = _widgets.find(name);
    return it == _widgets.end() ? nullptr : it->second;
}

void TeachManager::setWaitingWidget(const std::string& name, WaitingCallback callback) {
    if (engine::TeachWidget* widget = getTeachWidget(name)) {
        _waitingWidget = widget;
        _waitingCallback = std::move(callback);
    }
}

bool TeachManager::checkWidget(engine::TeachWidget* widget) {
    if (!widget || widget != _waitingWidget) {
        return false;
    }
    WaitingCallback callback = std::move(_waitingCallback);
    _waitingWidget = nullptr;
    _waitingCallback = nullptr;
    if (callback) {
        callback(widget->getKey());
    }
    return true;
}

engine::RefPtr<engine::Node> TeachManager::createArrow() {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kFingerFile);
    engine::RefPtr<engine::Node> arrow = engine::Armature::create(kFingerArmature);
    _arrows.push_back(arrow);
    return arrow;
}

void TeachManager::removeWidgetArrow() {
    std::vector<engine::RefPtr<engine::Node>> arrows = std::move(_arrows);
    _arrows.clear();
    for (const auto& arrow : arrows) {
        arrow->removeFromParent();
    }
}

void TeachManager::showWidgetArrow(const std::string& name, float rotation,
                                   const engine::Vec2& position, bool flip) {
    if (engine::TeachWidget* widget = getTeachWidget(name)) {
        widget->showTeachArrow(rotation, position.x, position.y, flip);
    }
}

bool TeachManager::getTeachEnable(engine::TeachWidget& widget) {
    if (!getIsTeachProcessRunning()) {
        return true;
    }
    return !widget.getKey().empty() && checkWidget(&widget);
}
