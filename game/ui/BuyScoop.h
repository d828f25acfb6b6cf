#pragma once

#include "game/ui/BuyItemShop.h"
#include "game/ui/PanelInstance.h"

// The scoop shop of the item bar.
class BuyScoop : public BuyItemShop, public PanelInstance<BuyScoop> {
public:
    static constexpr const char* kLayout = "BuyScoop.json";
    BuyScoop() : BuyItemShop(10002, 4014) {}
};
