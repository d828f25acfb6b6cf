#pragma once

#include "game/ui/PanelInstance.h"
#include "game/ui/ShopPanel.h"

class PlayerEnergyTimerChangeEvent;

// The energy shop: a full refill (commodity 4013 for money, else commodity 1 for gold) and the
// countdown to the next regenerated energy ("minute", "second").
class BuyHealth : public ShopPanel, public PanelInstance<BuyHealth> {
public:
    static constexpr const char* kLayout = "BuyHealth.json";
    static constexpr int kCommodityKey = 4013;
    // Tags the openers give it: the map header's and the result panel's.
    static constexpr int kMapTag = 1000;
    static constexpr int kFailedTag = 200;

    // Opens the shop on the running scene (nothing when it is already open).
    static void show(int zOrder, int tag = -1);

    BuyHealth() : ShopPanel(kBuyButton, kCloseButton) {}

protected:
    int getCommodityKey() const override { return kCommodityKey; }
    bool letGoldEventHappen() override;
    void fillChildren() override;

private:
    void showCountdown(int seconds);
    void onTimerChanged(PlayerEnergyTimerChangeEvent* event);
};
