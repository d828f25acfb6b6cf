/*
 * Keeps a list of the buttons bound for the current tree and uses it to switch them all on or off
 * and to press one from code. A subclass calls beginBinding() first and then bindButton() for each
 * button; the back key goes through press(), under the same conditions as any other press from
 * code.
 */
#include "game/ui/ButtonPanel.h"

#include "game/core/EventCenter.h"
#include "game/ui/PanelStage.h"

void ButtonPanel::forbidden() {
    for (auto& bound : _buttons) {
        bound.button->setTouchEnabled(false);
    }
}

void ButtonPanel::unseal() {
    for (auto& bound : _buttons) {
        bound.button->setTouchEnabled(true);
    }
}

BaseUI::BackAnswer ButtonPanel::onBackKey() {
    for (const auto& bound : _buttons) {
        const std::string& path = bound.path;
        // Only the last part of the path counts: "node/close" is compared from index 5, plain
        // "close" from 0.
        const size_t slash = path.find_last_of('/');
        if (path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, "close") ==
            0) {
            // A close button that is hidden or untouchable blocks the key rather than passing it
            // on.
            return press(path) ? BackAnswer::kClosed : BackAnswer::kBlocked;
        }
    }
    return BackAnswer::kBlocked;
}

bool ButtonPanel::press(const std::string& pathOrName) {
    for (const auto& bound : _buttons) {
        if (bound.path == pathOrName) {
            if (!bound.button->isTouchEnabled() || !bound.button->isVisible()) {
                return false;
            }
            // The handler may release the panel or bind anew, which clears the list, so the panel
            // is held and the handler copied before the call.
            engine::RefPtr<ButtonPanel> keep(this);
            Handler handler = bound.handler;
            handler();
            return true;
        }
    }
    return false;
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
    button->addClickEventListener([this, handler](engine::Ref*) {
        engine::RefPtr<ButtonPanel> keep(this);
        handler();
    });
    _buttons.push_back(Bound{button, pathOrName, std::move(handler)});
    return button;
}

void ButtonPanel::stopObserving() {
    Event_NS::EventCenter::getInstance()->removeAllObserver(this);
}
