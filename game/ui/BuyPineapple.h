#pragma once

#include "game/ui/BuyItemShop.h"
#include "game/ui/PanelInstance.h"

// The pineapple shop of the item bar.
class BuyPineapple : public BuyItemShop, public PanelInstance<BuyPineapple> {
public:
    static constexpr const char* kLayout = "BuyPineapple.json";
    BuyPineapple() : BuyItemShop(10001, 4016) {}
};
