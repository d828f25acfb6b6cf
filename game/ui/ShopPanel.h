#pragma once

#include "game/ui/ButtonPanel.h"

#include <string>

class BuyOtherEvent;

// A shop of one commodity: its buy button tries the real-money purchase first and waits for
// the purchase event; without one on this platform it goes the gold way at once. Either way
// the panel lets its own gold-side event happen and closes only when that reports success
// (a failed gold payment has opened the not-enough-gold panel, and the shop stays).
class ShopPanel : public ButtonPanel {
public:
    static constexpr const char* kBuyButton = "buy";
    static constexpr const char* kCloseButton = "close";

    void getUIChildren(engine::Widget* root) override;
    void windowOutActionDoneExecute() override;

    // The buy button's work.
    void buy();
    bool getIsBought() const { return _bought; }
    bool getIsWaitingForPayment() const { return _waitingForPayment; }

protected:
    ShopPanel(std::string buyButton, std::string closeButton)
        : _buyButton(std::move(buyButton)), _closeButton(std::move(closeButton)) {}

    // The real-money commodity key of the offer.
    virtual int getCommodityKey() const = 0;
    // Lets the gold-side event happen; its success.
    virtual bool letGoldEventHappen() = 0;
    // Extra binding and filling of the panel's own children.
    virtual void fillChildren() {}
    // After the panel has left, whatever the reason.
    virtual void onClosed() {}
    // Whether the platform sells the offer for money (the gold price is then not shown).
    bool isSoldForMoney() const;

private:
    void onBuyOther(BuyOtherEvent* event);
    void grant();

    std::string _buyButton;
    std::string _closeButton;
    bool _bought = false;
    bool _waitingForPayment = false;
};
