/*
 * Picks the shop panel that belongs to an item type and makes the gold purchase that the item
 * shops share.
 */
#include "game/ui/BuyItemShop.h"

#include "game/economy/BuyItemEvent.h"
#include "game/ui/BuyHand.h"
#include "game/ui/BuyPineapple.h"
#include "game/ui/BuyScoop.h"
#include "game/ui/PanelStage.h"

void BuyItemShop::showForItem(int itemType) {
    switch (itemType) {
    case 10001:
        PanelStage::open(*BuyPineapple::getInstance(), BuyPineapple::kLayout, kZOrder);
        break;
    case 10002:
        PanelStage::open(*BuyScoop::getInstance(), BuyScoop::kLayout, kZOrder);
        break;
    case 10003:
        PanelStage::open(*BuyHand::getInstance(), BuyHand::kLayout, kZOrder);
        break;
    default:
        break;
    }
}

bool BuyItemShop::letGoldEventHappen() {
    auto event = BuyItemEvent::create(_itemType, kBuyCount);
    event->happen();
    // Tells the caller whether the gold was really taken; the event carries the answer back from
    // whoever handled it.
    return event->getIsComsumeSuccess();
}
