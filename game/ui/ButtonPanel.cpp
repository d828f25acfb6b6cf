#include "game/ui/ButtonPanel.h"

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
