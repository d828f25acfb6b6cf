#pragma once

#include "game/ui/PanelInstance.h"
#include "game/ui/ReliveOffer.h"

// The second chance when the moves ran out.
class BuyMove : public ReliveOffer, public PanelInstance<BuyMove> {
public:
    static constexpr const char* kLayout = "ReliveMove.json";
    static constexpr int kCommodityKey = 4011;

    // Opens the offer on the running scene.
    static void show();

    BuyMove() : ReliveOffer(0, kCommodityKey, "node/continue", "AtlasLabel_9") {}
};
