/*
 * Takes one purchase from opening to closing. getUIChildren clears the flags and subscribes to
 * BuyOtherEvent; buy either leaves the goods to onBuyOther or calls grant at once, and the out
 * action ends the subscription.
 */
#include "game/ui/ShopPanel.h"

#include "game/core/EventCenter.h"
#include "game/data/BuyOtherEvent.h"
#include "game/economy/PaymentManager.h"

void ShopPanel::getUIChildren(engine::Widget* root) {
    beginBinding(root);
    _bought = false;
    _waitingForPayment = false;
    bindButton(_buyButton, [this] { buy(); });
    bindButton(_closeButton, [this] { windowOutAction(); });
    Event_NS::EventCenter::getInstance()->addObserver<BuyOtherEvent>(this, &ShopPanel::onBuyOther);
    fillChildren();
    doInAction();
}

void ShopPanel::windowOutActionDoneExecute() {
    stopObserving();
    _waitingForPayment = false;
    onClosed();
}

bool ShopPanel::isSoldForMoney() const {
    return PaymentManager::getInstance()->getCommodityByKeyId(getCommodityKey()) != nullptr;
}

void ShopPanel::buy() {
    if (_bought) {
        return;
    }
    if (PaymentManager::getInstance()->pay(getCommodityKey())) {
        _waitingForPayment = true;
        return;
    }
    grant();
}

void ShopPanel::onBuyOther(BuyOtherEvent* event) {
    // The event carries only a commodity key, so one for another key, or one that comes while this
    // panel awaits no payment, is ignored.
    if (!_waitingForPayment || event->getKeyId() != getCommodityKey()) {
        return;
    }
    _waitingForPayment = false;
    grant();
}

void ShopPanel::grant() {
    if (letGoldEventHappen()) {
        _bought = true;
        windowOutAction();
    }
}
