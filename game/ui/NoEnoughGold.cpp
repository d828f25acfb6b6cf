#include "game/ui/NoEnoughGold.h"

#include "game/economy/PaymentManager.h"
#include "game/ui/PanelHost.h"

void NoEnoughGold::show() {
    PanelHost::open(*getInstance(), kLayout, kZOrder);
}

void NoEnoughGold::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    bindButton("buygold", [this] {
        windowOutAction();
        PaymentManager::getInstance()->pay(kGoldPackage);
    });
    bindButton("close", [this] { windowOutAction(); });
    doInAction();
}
