/*
 * Opens the panel and binds its two buttons, both of which send the window out; buying does so
 * before it calls the payment.
 */
#include "game/ui/NoEnoughGold.h"

#include "game/economy/PaymentManager.h"
#include "game/ui/PanelStage.h"

void NoEnoughGold::show() {
    PanelStage::open(*getInstance(), kLayout, kZOrder);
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
