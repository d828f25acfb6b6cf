#pragma once

#include "game/ui/ShopPanel.h"

// An item shop opened from the battle's item bar: three of the item for money (or one
// commodity's worth for gold). A time-limited battle stands still while it is open.
class BuyItemShop : public ShopPanel {
public:
    // The buy count the purchase reports.
    static constexpr int kBuyCount = 3;
    static constexpr int kZOrder = 10;

    // Opens the shop of that item (10001 pineapple, 10002 scoop, 10003 free hand) at z-order 10
    // on the running scene; another item type opens nothing.
    static void showForItem(int itemType);

    int getItemType() const { return _itemType; }

protected:
    BuyItemShop(int itemType, int commodityKey)
        : ShopPanel(kBuyButton, kCloseButton), _itemType(itemType), _commodityKey(commodityKey) {}

    int getCommodityKey() const override { return _commodityKey; }
    bool letGoldEventHappen() override;
    void fillChildren() override { pauseEvent(true); }
    void onClosed() override { pauseEvent(false); }

private:
    int _itemType;
    int _commodityKey;
};
