#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// The gold shop of the map header: four packages bought for money only. Closed without
// buying, all input stays off for 0.2 s.
class BuyGold : public ButtonPanel, public PanelInstance<BuyGold> {
public:
    static constexpr const char* kLayout = "BuyGold.json";
    static constexpr float kInputPause = 0.2f;

    static void show();

    void getUIChildren(engine::Widget* root) override;
    void windowOutActionDoneExecute() override;

private:
    bool _bought = false;
};
