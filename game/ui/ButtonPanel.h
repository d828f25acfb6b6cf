#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"
#include "game/core/EventObserver.h"
#include "game/ui/BaseUI.h"

#include <functional>
#include <string>
#include <vector>

// A panel whose buttons are bound by name and switched untouchable while it animates in or
// out. It also observes events while it is open: close() of the observations happens when
// the panel has left.
class ButtonPanel : public BaseUI, public Event_NS::EventObserver {
public:
    void forbidden() override;
    void unseal() override;

    // The back key presses the panel's "close" button; a panel without one stands in the
    // key's way (a result, an offer that must be answered). While the panel animates its
    // buttons are off, and so is the key.
    BackAnswer onBackKey() override;

    // True while the panel's tree exists (showing, shown or leaving).
    bool isBuilt() const { return getWidget() != nullptr; }
    // The bound button or child, null when the layout lacks it (with a log line).
    engine::Widget* child(const std::string& pathOrName) const;

protected:
    using Handler = std::function<void()>;
    // Starts a new binding (the previous tree's buttons are forgotten).
    void beginBinding(engine::Widget* root);
    engine::Widget* bindButton(const std::string& pathOrName, Handler handler);
    engine::Widget* root() const { return getWidget(); }
    // Removes every event observation of the panel.
    void stopObserving();
    // Presses a bound button as a click would, when it is touchable; false otherwise.
    bool press(const std::string& pathOrName);

private:
    struct Bound {
        engine::RefPtr<engine::Widget> button;
        std::string path;
        Handler handler;
    };
    std::vector<Bound> _buttons;
};
