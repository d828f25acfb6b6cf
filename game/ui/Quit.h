#pragma once

#include "game/ui/ButtonPanel.h"
#include "game/ui/PanelInstance.h"

// The question the back key asks on the map: "yes" ends the game, "no" (or back again) stays.
class Quit : public ButtonPanel, public PanelInstance<Quit> {
public:
    static constexpr const char* kLayout = "Quit.json";
    // Above a lesson's text board: the answer to the player's own back press stays readable
    // while the map's first lesson waits.
    static constexpr int kZOrder = 110;

    static void show();

    void getUIChildren(engine::Widget* root) override;
};
