/*
 * Forwards each battle request for moves, time or an item to the static show method of its panel.
 */
#include "game/ui/GameBattlePanels.h"

#include "game/ui/BuyItemShop.h"
#include "game/ui/BuyMove.h"
#include "game/ui/BuyTime.h"

void GameBattlePanels::popBuyMove() {
    BuyMove::show();
}

void GameBattlePanels::popBuyTime() {
    BuyTime::show();
}

void GameBattlePanels::popItemShop(int itemId) {
    BuyItemShop::showForItem(itemId);
}
