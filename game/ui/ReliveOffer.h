#pragma once

#include "game/ui/BattleHudUser.h"
#include "game/ui/ShopPanel.h"

#include <string>

// The second chance after the moves or the time ran out: more of the limit for money
// (4011 moves, 4012 time) or for gold (commodity 6). Bought, play resumes; closed without
// buying, the battle ends lost.
class ReliveOffer : public ShopPanel, public BattleHudUser {
protected:
    ReliveOffer(int limitType, int commodityKey, std::string buyButton, std::string priceLabel)
        : ShopPanel(std::move(buyButton), kOfferClose), _limitType(limitType),
          _commodityKey(commodityKey), _priceLabel(std::move(priceLabel)) {}

    int getCommodityKey() const override { return _commodityKey; }
    bool letGoldEventHappen() override;
    void fillChildren() override;
    void onClosed() override;

private:
    static constexpr const char* kOfferClose = "node/close";

    int _limitType;
    int _commodityKey;
    std::string _priceLabel;
};
