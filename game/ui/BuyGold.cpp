/*
 * Binds a button to each gold package and remembers whether one was pressed, which decides if
 * input pauses after closing.
 */
#include "game/ui/BuyGold.h"

#include "game/economy/PaymentManager.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/PanelStage.h"

namespace {

struct Package {
    const char* button;
    int key;
};
constexpr Package kPackages[] = {
    {"buy6", 1011}, {"buy30", 1012}, {"buy128", 1013}, {"buy628", 1014}};

} // namespace

void BuyGold::show() {
    PanelStage::open(*getInstance(), kLayout);
}

void BuyGold::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    // The instance is shared between openings, so the last purchase must be forgotten here.
    _bought = false;
    for (const Package& package : kPackages) {
        const int key = package.key;
        bindButton(package.button, [this, key] {
            // Set before paying and whatever the payment's outcome, so a pressed package skips the
            // input pause.
            _bought = true;
            PaymentManager::getInstance()->pay(key);
            windowOutAction();
        });
    }
    bindButton("close", [this] { windowOutAction(); });
    doInAction();
}

void BuyGold::windowOutActionDoneExecute() {
    if (!_bought) {
        InputBlocker::blockFor(kInputPause);
    }
}
