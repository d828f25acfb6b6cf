#pragma once

#include "game/ui/BattlePanels.h"

// The panels a battle opens when it cannot go on by itself, as this layer has them: the
// second-chance offers (BuyMove, BuyTime) and the item shops (BuyHand, BuyScoop,
// BuyPineapple). The dead-board notice stays the battle screen's own.
class GameBattlePanels : public BattlePanels {
public:
    void popBuyMove() override;
    void popBuyTime() override;
    void popItemShop(int itemId) override;
};
