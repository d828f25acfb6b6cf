#pragma once

#include "game/ui/BattleHudUser.h"
#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// The loss: "again" replays the level (with energy; without, the energy shop opens and the
// panel stays), "close" gives up. On its way out it may offer the one-time pack or a gift box
// drawn for the moment before it goes on.
class Failed : public ButtonPanel, public PanelInstance<Failed>, public BattleHudUser {
public:
    static constexpr const char* kLayout = "Failed.json";
    static constexpr const char* kSound = "106_close.mp3";
    static constexpr int kShopZOrder = 10;
    static constexpr const char* kCloseTip = "So close! Try again?";
    static constexpr const char* kTip = "Not this time. Try again?";

    static void show();

    void getUIChildren(engine::Widget* root) override;
    void windowInActionExecute() override;
    void windowOutActionDoneExecute() override;

    int getAgain() const { return _again; }
    int getLevelId() const { return _levelId; }

private:
    void again();

    int _again = 0;
    int _levelId = 0;
};
