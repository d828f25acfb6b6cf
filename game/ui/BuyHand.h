#pragma once

#include "game/ui/BuyItemShop.h"
#include "game/ui/PanelInstance.h"

// The free-hand shop of the item bar.
class BuyHand : public BuyItemShop, public PanelInstance<BuyHand> {
public:
    static constexpr const char* kLayout = "BuyHand.json";
    BuyHand() : BuyItemShop(10003, 4015) {}
};
