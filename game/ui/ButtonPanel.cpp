#include "game/ui/ButtonPanel.h"

#include "engine/scene/Touch.h"
#include "game/core/EventCenter.h"
#include "game/ui/PanelStage.h"

void ButtonPanel::forbidden() {
    for (auto& button : _buttons) {
        button->setTouchEnabled(false);
    }
}

void ButtonPanel::unseal() {
    for (auto& button : _buttons) {
        button->setTouchEnabled(true);
    }
}

engine::Widget* ButtonPanel::child(const std::string& pathOrName) const {
    return PanelStage::find(getWidget(), pathOrName);
}

bool ButtonPanel::click(const std::string& pathOrName) {
    engine::Widget* target = child(pathOrName);
    if (!target || !target->isTouchEnabled() || !target->isVisible()) {
        return false;
    }
    engine::RefPtr<ButtonPanel> keep(this);
    engine::RefPtr<engine::Widget> widget(target);
    const engine::Vec2 centre = widget->convertToWorldSpace(
        engine::Vec2(widget->getContentSize().width / 2, widget->getContentSize().height / 2));
    engine::RefPtr<engine::Touch> touch = engine::makeAutoreleased<engine::Touch>(0, centre);
    if (!widget->onTouchBegan(touch.get())) {
        return false;
    }
    widget->onTouchEnded(touch.get());
    return true;
}

void ButtonPanel::beginBinding(engine::Widget*) {
    _buttons.clear();
}

engine::Widget* ButtonPanel::bindButton(const std::string& pathOrName, Handler handler) {
    engine::Widget* button = PanelStage::find(getWidget(), pathOrName);
    if (!button) {
        return nullptr;
    }
    button->setTouchEnabled(true);
    button->addClickEventListener([this, handler = std::move(handler)](engine::Ref*) {
        engine::RefPtr<ButtonPanel> keep(this);
        handler();
    });
    _buttons.emplace_back(button);
    return button;
}

void ButtonPanel::stopObserving() {
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
}
