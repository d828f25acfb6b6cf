#pragma once

#include "game/ui/PanelInstance.h"
#include "game/ui/ReliveOffer.h"

// The second chance when the time ran out.
class BuyTime : public ReliveOffer, public PanelInstance<BuyTime> {
public:
    static constexpr const char* kLayout = "ReliveTime.json";
    static constexpr int kCommodityKey = 4012;

    // Opens the offer on the running scene.
    static void show();

    BuyTime() : ReliveOffer(1, kCommodityKey, "node/background/continue", "AtlasLabel_2") {}
};
